/*
 * Tests the disk access view, its help picture, the draggable logo and the window that closes once
 * access is granted. The outside world is replaced by injected parts: a granted flag, folder rows,
 * a fake scheduler, URL openers and an access source. Views are measured and sampled from grabbed
 * images without being shown. The URL openers are static, so a test that sets one puts an empty
 * one back before its locals go away.
 */
#include "Space_Atlas/access/DraggableLogoView.h"
#include "Space_Atlas/access/GrantAccessFactory.h"
#include "Space_Atlas/promotion/VCGLink.h"
#include "VLCocoaPackage/Tabs.h"
#include "VLCocoaPackage/WindowWithCustomControls.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/FullDiskAccessSource.h"
#include "VLCommonCocoaControls/GAHelpLayoutViewController.h"
#include "VLCommonCocoaControls/GAHelpPictureImage.h"
#include "VLCommonCocoaControls/GAMagnifiedContainer.h"
#include "VLCommonCocoaControls/GASectionsTable.h"
#include "VLCommonCocoaControls/GAThirdStep.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewController.h"
#include "VLCommonCocoaControls/GrantFDAccessViewFacade.h"
#include "VLCommonCocoaControls/VLCustomLinkButton.h"
#include "VLCommonCocoaControls/VLGrantAccessWC.h"
#include "support/FakeScheduler.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives a view laid out but never shown. grab() renders the widget, which also carries out the
// pending resize and layout, so geometry can be read straight afterwards.
std::unique_ptr<VLGrantAccessVC> grantAccessView(
    bool granted, bool simplified = false, const std::vector<FolderLocksPicture::Row>& folders = {})
{
    auto view = std::make_unique<VLGrantAccessVC>();
    VLGrantAccessVC::Configurator config
        = GrantAccessFactory::buildConfigurator(granted, QStringLiteral("Space Atlas"), folders);
    // Has to be set before the configurator is handed over, because it is moved into the view.
    config.useSimplifiedLayout = simplified;
    view->setConfigurator(std::move(config));
    // Takes the larger value for each side: a hint of 600 by 560 would give 740 by 560.
    view->resize(view->sizeHint().expandedTo(QSize(740, 520)));
    view->grab();
    return view;
}

} // namespace

TEST(GrantAccessView, TheLayoutTableInGrabbedSizes)
{
    struct Case {
        bool granted;
        int rightWidth;
        int titleTrailing;
        int rightLeft;
        bool buttonShown;
    };
    // The left edge is the image's left 24 plus its width 370 plus a gap: 6 when refused gives
    // 400, 12 when granted gives 406.
    for (const Case& test :
        { Case { false, 328, 60, 24 + 370 + 6, true }, Case { true, 322, 10, 24 + 370 + 12, false } }) {
        const auto view = grantAccessView(test.granted);
        const QRect right = view->rightContainer()->geometry();
        EXPECT_EQ(right.width(), test.rightWidth) << test.granted;
        EXPECT_EQ(right.left(), test.rightLeft) << test.granted;
        EXPECT_EQ(right.top(), 11);
        EXPECT_EQ(view->imageContainer()->geometry(), QRect(24, 2, 370, 325));
        // QRect::right() is left + width - 1, hence the extra 1. When refused, a title ending at
        // pixel 267 in a container 328 wide leaves 328 - 267 - 1 = 60.
        EXPECT_EQ(right.width() - view->titleField()->geometry().right() - 1, test.titleTrailing)
            << test.granted;
        // isVisibleTo tells whether the button would show if the view did; isVisible would be
        // false here in both cases, as the view is never shown.
        EXPECT_EQ(view->actionBtn()->isVisibleTo(view.get()), test.buttonShown);
        EXPECT_TRUE(view->descriptionField()->isVisibleTo(view.get()));
        if (test.buttonShown) {
            EXPECT_EQ(view->actionBtn()->width(), 298);
            // The title is drawn over the button's image.
            const QImage button = view->actionBtn()->grab().toImage();
            int light = 0;
            // Counts the bright pixels along the button's middle row, each true comparison adding
            // 1. More than five are taken as the title's strokes.
            for (int x = 0; x < button.width(); ++x)
                light += QColor(button.pixel(x, button.height() / 2)).lightness() > 200;
            EXPECT_GT(light, 5);
        }
    }
    // The window variant is checked on its layout values alone, without building a view.
    const auto window = GrantAccessFactory::layoutConfigurator(GrantAccessUIType::window, true);
    EXPECT_EQ(window.rightContainerWidth, 335);
    EXPECT_EQ(window.descriptionTrailing, 25);
    EXPECT_EQ(window.distanceBetweenContainers, -45);
}

TEST(GrantAccessView, TheSimplifiedLayoutHidesTheStepsAndJoinsTheTitle)
{
    const auto refused = grantAccessView(false, true);
    EXPECT_FALSE(refused->descriptionField()->isVisibleTo(refused.get()));
    EXPECT_EQ(refused->imageContainer()->height(), 351);
    EXPECT_EQ(refused->actionBtn()->width(), 304);
    const QRect button = refused->actionBtn()->geometry();
    // Allows one pixel for integer rounding. A button 304 wide at x = 8 in a container 320 wide
    // has its centre at 159, while half the width is 160.
    EXPECT_NEAR(button.center().x(), refused->rightContainer()->width() / 2, 1);

    const auto granted = grantAccessView(true, true);
    EXPECT_TRUE(granted->descriptionField()->isVisibleTo(granted.get()));
    // The full layout breaks the granted title over two lines; here it has to stay on one.
    EXPECT_FALSE(granted->titleField()->stringValue().contains('\n'));
    // At 388 the container lies below the picture, where the full layout puts it beside the
    // picture at top 11.
    EXPECT_EQ(granted->rightContainer()->geometry().top(), 351 + 37);
}

TEST(GrantAccessView, TextsAndPictureFollowTheAnswer)
{
    // Each row is a name and whether it is readable. One readable row is included to prove that
    // the steps leave it out.
    const std::vector<FolderLocksPicture::Row> folders { { "~/Downloads", true }, { "~/Documents", false },
        { "~/.local/share/Trash", false } };
    const auto refused = grantAccessView(false, false, folders);
    EXPECT_EQ(refused->titleField()->stringValue(), "Some folders cannot be read");
    // The texts name the folders this user cannot read and what helps on this system.
    const QString steps = refused->descriptionField()->stringValue();
    // The unreadable names are joined by newlines in the order of the rows.
    EXPECT_TRUE(steps.contains("~/Documents\n~/.local/share/Trash")) << steps.toStdString();
    EXPECT_FALSE(steps.contains("~/Downloads"));
    EXPECT_TRUE(steps.contains("chmod"));
    EXPECT_FALSE(steps.contains("System Preferences"));
    EXPECT_EQ(refused->actionBtn()->title(), "Show in File Manager");

    // Our own picture: the folders with closed locks where they cannot be read.
    FolderLocksPicture* picture = refused->folderLocksPicture();
    // The later lines dereference the picture, so the test has to stop here if there is none.
    ASSERT_TRUE(picture);
    EXPECT_FALSE(refused->grantAccessHelpViewController());
    ASSERT_EQ(picture->rows().size(), 3u);
    const QImage shot = picture->grab().toImage();
    // Samples one pixel at the badge's horizontal centre, three above its bottom edge. The colour
    // channels are compared with each other rather than with fixed values, so a shade may change
    // as long as open stays green and closed stays warm.
    const auto badgeColour = [&](int row) {
        const QRect badge = picture->badgeRect(row);
        return QColor(shot.pixel(badge.center().x(), badge.bottom() - 3));
    };
    EXPECT_GT(badgeColour(0).green(), badgeColour(0).red()) << "open: green";
    EXPECT_GT(badgeColour(1).red(), badgeColour(1).blue()) << "closed: warm";

    const auto granted = grantAccessView(true, false, { { "~/Downloads", true } });
    EXPECT_EQ(granted->titleField()->stringValue(), "Every folder can be read by\nSpace Atlas");
    EXPECT_FALSE(granted->actionBtn()->isVisibleTo(granted.get()));

    // A second configurator replaces the picture.
    QPointer<QWidget> first = refused->folderLocksPicture();
    // Setting an equal configurator still rebuilds the picture. A QPointer turns null only when
    // its widget is destroyed, so the old picture has to be deleted at once; with deleteLater it
    // would still be alive on the next line.
    refused->setConfigurator(*refused->configurator());
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(refused->imageContainer()->children().size(), 1);
}

TEST(GrantAccessView, TheProtectedFoldersThatExistWithTheirAnswer)
{
    const QString home = QDir::homePath();
    // Five paths give three rows. The predicate reports Desktop as missing, and it would call the
    // empty path listable, so dropping that one is protectedFolderRows' own work.
    const QStringList folders { home + "/Downloads", home + "/Desktop", "", home + "/Documents",
        "/srv/mail" };
    const auto rows = GrantAccessFactory::protectedFolderRows(folders, [&](const QString& folder) {
        if (folder.endsWith("Desktop"))
            return FullDiskAccessManager::FolderState::missing;
        return folder.endsWith("Documents") ? FullDiskAccessManager::FolderState::refused
                                            : FullDiskAccessManager::FolderState::listable;
    });
    // Guards the indexing below. Paths inside the home are shortened to start with a tilde, while
    // /srv/mail keeps its full path.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "~/Downloads");
    EXPECT_TRUE(rows[0].readable);
    EXPECT_EQ(rows[1].name, "~/Documents");
    EXPECT_FALSE(rows[1].readable);
    EXPECT_EQ(rows[2].name, "/srv/mail");
}

TEST(GrantAccessView, TheActionButtonOpensTheHelpPageAfterAFifthOfASecond)
{
    QList<QUrl> opened;
    GrantAccessFactory::setHelpPageOpener([&opened](const QUrl& url) { opened << url; });
    FakeScheduler scheduler;
    GrantAccessFactory::openSecuritySettings(scheduler);
    // One millisecond short of the delay: nothing may open at 199, and the next single step to 200
    // opens the page.
    scheduler.advance(199);
    EXPECT_TRUE(opened.isEmpty());
    scheduler.advance(1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().toString().contains("http"));
    // The opener set above holds a reference to the local list, which dies with this test, so it
    // must not stay installed.
    GrantAccessFactory::setHelpPageOpener([](const QUrl&) {});
}

TEST(GrantAccessView, TheInstructionLinkOpensTheFullDiskAccessHelpPage)
{
    QList<QUrl> opened;
    VLGrantAccessVC::setUrlOpener([&opened](const QUrl& url) { opened << url; });
    const auto view = grantAccessView(false);
    QTest::mouseClick(view->instructionBtn(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl> { *VCGLink(VCGLink::fullDiskAccessHelp).url() });

    // Works on a copy with the link removed. Pressing the link then opens nothing, so the count
    // stays at the 1 from the click.
    VLGrantAccessVC::Configurator config = *view->configurator();
    config.linkBtnURL = std::nullopt;
    view->setConfigurator(config);
    // Calls the handler directly instead of clicking, so the result does not depend on whether the
    // button can be clicked without a link.
    view->linkButtonPressed();
    EXPECT_EQ(opened.size(), 1);
    VLGrantAccessVC::setUrlOpener([](const QUrl&) {});
}

namespace {

// Counts the notifications, so that a missing one and a repeated one both show.
struct DragListener : QObject, DraggableLogoViewListener {
    int granted = 0;
    void accessGrantedAfterDrag() override { ++granted; }
};

} // namespace

TEST(DraggableLogo, CarriesTheProgramAndTellsOnlyAGrantedAccess)
{
    bool access = false;
    int tests = 0;
    // The callback counts how often access is tested as well as answering, which makes the calls
    // without a listener observable.
    DraggableLogoView logo(nullptr, [&] {
        ++tests;
        return access;
    });
    // The caller owns the returned data, so it is held in a unique_ptr.
    const std::unique_ptr<QMimeData> data(logo.makeMimeData());
    EXPECT_EQ(data->urls(), QList<QUrl> { QUrl::fromLocalFile(QCoreApplication::applicationFilePath()) });

    logo.notifyIfAccessGranted();
    access = true;
    logo.notifyIfAccessGranted();
    // Two calls made two tests although no listener was set, and the granted one passed without
    // anybody to tell.
    EXPECT_EQ(tests, 2);
    DragListener listener;
    logo.setListener(WeakReference<DraggableLogoViewListener>(&listener));
    access = false;
    // With a listener set, a refused answer must stay silent; only the granted call below reaches
    // it.
    logo.notifyIfAccessGranted();
    EXPECT_EQ(listener.granted, 0);
    access = true;
    logo.notifyIfAccessGranted();
    EXPECT_EQ(listener.granted, 1);
}

TEST(GrantAccessHelpPicture, TheSectionsListKeepsFullDiskAccessSelected)
{
    GASectionsTable table;
    table.resize(118, 189);
    // Clicks near the top of the list, away from row 4, to show that a click does not move the
    // selection.
    QTest::mouseClick(&table, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(table.selectedRowIndex(), 4);
    EXPECT_EQ(GASectionsTable::name(GASectionsTable::typeOfRow(4)), "Full Disk Access");
    EXPECT_EQ(
        GASectionsTable::iconName(GASectionsTable::Type::filesAndFolders), "pref_ga_sections_input_folder");
    // The selected row is painted in the selection colour.
    const QImage pixels = table.grab().toImage();
    // Row 4 spans 4 to 5 row heights, so 4.5 is its middle. At x = 110 of 118 the sample lies
    // close to the right edge. Row 1, sampled the same way at 1.5, must have another colour.
    EXPECT_EQ(QColor(pixels.pixel(110, int(4.5 * GASectionsTable::rowHeight))).rgb(),
        QColor::fromRgbF(0.43359375f, 0.578125f, 0.87890625f).rgb());
    EXPECT_NE(QColor(pixels.pixel(110, int(1.5 * GASectionsTable::rowHeight))).rgb(),
        QColor::fromRgbF(0.43359375f, 0.578125f, 0.87890625f).rgb());
}

TEST(GrantAccessHelpPicture, StepsInsetsAndScale)
{
    ImagePtr icon = helpPictureImage(QStringLiteral("pref_ga_help1"));
    const auto steps = GrantFDAccessViewFacade::makeHelpView(
        { GrantAccessHelpViewType::displaySteps, false, QStringLiteral("Space Atlas"), icon });
    GAHelpLayoutViewController* layout = steps->helpLayoutViewController();
    // Positions in the layout do not follow the badge numbers: the third help sits at position 1
    // and the second at position 2.
    EXPECT_EQ(layout->stepView(0), steps->firstHelp());
    EXPECT_EQ(layout->stepView(1), steps->thirdHelp());
    EXPECT_EQ(layout->stepView(2), steps->secondHelp());
    struct Inset {
        GAMagnifiedContainer* help;
        int number;
        qreal contentWidth;
    };
    // The number also selects the badge picture, so number 2 has to give pref_ga_help2.
    for (const Inset& inset : { Inset { steps->firstHelp(), 1, 74 }, Inset { steps->secondHelp(), 2, 120 },
             Inset { steps->thirdHelp(), 3, 150 } }) {
        EXPECT_EQ(inset.help->config().number, inset.number);
        EXPECT_EQ(inset.help->config().contentWidth, inset.contentWidth);
        EXPECT_EQ(inset.help->badgeSide(), 35);
        EXPECT_EQ(inset.help->badgeImageName(), QStringLiteral("pref_ga_help%1").arg(inset.number));
    }
    // The cast gives null when the content is of another type, which the assertion catches before
    // it is used.
    auto* third = qobject_cast<GAThirdStep*>(steps->thirdHelp()->config().content);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->config().iconImage, icon);

    // The granted form fills only position 1, reusing the third help with a larger badge, 80
    // instead of 35, and an icon other than the one passed in.
    const auto granted
        = GrantFDAccessViewFacade::makeHelpView({ GrantAccessHelpViewType::granted, true, "A", icon });
    EXPECT_EQ(granted->helpLayoutViewController()->stepView(0), nullptr);
    EXPECT_EQ(granted->helpLayoutViewController()->stepView(1), granted->thirdHelp());
    EXPECT_EQ(granted->thirdHelp()->badgeImageName(), "pref_ga_granted_check");
    EXPECT_EQ(granted->thirdHelp()->badgeSide(), 80);
    EXPECT_NE(qobject_cast<GAThirdStep*>(granted->thirdHelp()->config().content)->config().iconImage, icon);

    granted->resize(370, 325);
    // The granted pane is scaled to 79 percent around the middle: 370 by 325 becomes 292.3 by
    // 256.75, still centred on (185, 162.5). The steps fill the full size.
    EXPECT_EQ(granted->paneRect().size(), QSizeF(370 * 0.79, 325 * 0.79));
    EXPECT_EQ(granted->paneRect().center(), QPointF(185, 162.5));
    steps->resize(370, 325);
    EXPECT_EQ(steps->paneRect(), QRectF(0, 0, 370, 325));
    // The empty form is built without an icon and hides its whole layout.
    const auto empty
        = GrantFDAccessViewFacade::makeHelpView({ GrantAccessHelpViewType::empty, true, "A", nullptr });
    EXPECT_TRUE(empty->helpLayoutViewController()->isHidden());

    // The picture is drawn: the pane's light background fills its corner region.
    steps->resize(370, 325);
    const QImage pixels = steps->grab().toImage();
    // The mask drops the alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(QColor(pixels.pixel(40, 300)).rgb() & 0xffffff,
        QColor::fromRgbF(0.9140625f, 0.92578125f, 0.953125f).rgb() & 0xffffff);
}

TEST(GrantAccessHelpPicture, ImagesFallBackToTheAppIconThenABlank)
{
    EXPECT_EQ(helpPictureImage("pref_ga_help2")->name(), "pref_ga_help2");
    EXPECT_EQ(helpPictureImage("preferences_general_grant_access_btn")->size(), QSizeF(298, 36));
    // An unknown name still gives an image, the app icon, so callers need no null check for it.
    const ImagePtr missing = helpPictureImage("no_such_picture");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->name(), "AppIcon");
    const QStringList folders = Image::namedImageFolders();
    // Without any folder to search, the app icon cannot be found either, which leads to the last
    // resort, a blank of 10 by 10.
    Image::setNamedImageFolders({});
    const ImagePtr blank = helpPictureImage("no_such_picture");
    // The folder list is static, so it is restored as soon as the blank has been made; otherwise
    // later lookups by name would fail as well.
    Image::setNamedImageFolders(folders);
    EXPECT_EQ(blank->size(), QSizeF(10, 10));
}

namespace {

// The flag is public and the source is held by a shared pointer, so the test can grant access
// after the controller has received it.
struct FixedSource : FullDiskAccessSource {
    bool granted = false;
    bool fullDiskAccessGranted() const override { return granted; }
};

} // namespace

TEST(GrantAccessWindow, ClosesWhenTheApplicationBecomesActiveWithAccessGranted)
{
    QWidget parent;
    parent.resize(800, 600);
    parent.show();
    VLGrantAccessWC controller;
    auto source = std::make_shared<FixedSource>();
    controller.setConfigurator({ 10, nullptr, 20, 20, std::nullopt, "Grant", nullptr, source });
    controller.setGrantAccessConfigurator(GrantAccessFactory::buildConfigurator(false, "Space Atlas"));
    bool presented = false;
    int completions = 0;
    // No present action is set yet, so this call leaves the window hidden. It shares the
    // completion counter with the call below.
    controller.presentFor(&parent, true, [&] { ++completions; });
    EXPECT_FALSE(controller.window()->isVisible());
    // Shows the window as a sheet over the parent and hands the completion on to it, so closing
    // the sheet can report back.
    controller.setPresentAction([&](QWidget* over, bool, QWidget* window, std::function<void()> completion) {
        presented = true;
        Tabs::vl_beginSheet(over, window, std::move(completion));
    });
    controller.presentFor(&parent, true, [&] { ++completions; });
    ASSERT_TRUE(presented);
    EXPECT_TRUE(controller.window()->isVisible());

    // Becoming active is not enough by itself: the source still refuses, so the window stays open.
    controller.didBecomeActive();
    EXPECT_TRUE(controller.window()->isVisible());
    source->granted = true;
    controller.didBecomeActive();
    EXPECT_FALSE(controller.window()->isVisible());
    // One completion in total, counted over both presentFor calls.
    EXPECT_EQ(completions, 1);
}
