/*
 * Checks the detail pages of the disk usage categories, first a page on its own and then the
 * navigation that holds four of them in a strip with a button for each. The pages get their
 * results and the presence of a tool from a fake delegate by category number, and the same
 * delegate records launches, saves and back requests. A page asks the delegate when its category,
 * style or content is set, so the tests fill the delegate before such a call. Slides run on a test
 * clock that is moved by hand.
 */
#include "DiskUsageTesting.h"

#include "VLCommonCocoaControls/AnimationGroup.h"
#include "VLCommonCocoaControls/AppIconButton.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoNavigationVC.h"
#include "VLCommonCocoaControls/DiskUsageFileInfo.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace DiskUsageTesting;
using DiskUsageCategory::Type;

namespace {

// Tests fill infos and present to decide what the pages are told; launched, saved and backs
// collect what comes back.
class DetailDelegate : public QObject, public DiskUsageDetailedViewDelegate {
public:
    void launchApp(int category) override { launched.push_back(category); }
    bool ifAppExistForType(int category) override { return present.count(category) > 0; }
    std::shared_ptr<DiskUsageFileInfoProtocol> getInfoForCategory(int category) override
    {
        // A lookup with find leaves the map as it is, and a category without an entry gives null,
        // meaning no result yet.
        const auto found = infos.find(category);
        return found == infos.end() ? nullptr : found->second;
    }
    void saveLastState(int category) override { saved.push_back(category); }
    void returnToOverallSection() override { ++backs; }

    std::map<int, std::shared_ptr<DiskUsageFileInfoProtocol>> infos;
    std::set<int> present;
    std::vector<int> launched;
    std::vector<int> saved;
    int backs = 0;
};

// Makes a new object on each call, so putting a second result into the delegate leaves the one a
// page may already hold unchanged.
std::shared_ptr<DiskUsageFileInfo> result(int category, quint64 size, quint64 count = 0)
{
    auto info = std::make_shared<DiskUsageFileInfo>();
    info->setFileCategory(category);
    info->setSize(size);
    info->setCount(count);
    return info;
}

DiskUsageDetailedInfoVC::UIConfigurator pageStyle()
{
    DiskUsageDetailedInfoVC::UIConfigurator style;
    style.totalSizeLabelStyle = std::make_shared<ColoredTextStyle>();
    style.categoryNameLabelStyle = std::make_shared<ColoredTextStyle>();
    style.removableFilesLabelStyle = std::make_shared<ColoredTextStyle>();
    style.separatorColor = QColor(Qt::gray);
    style.detailedInfoSectionUIConfigurator
        = DiskUsageDetailedInfoSectionVC::UIConfigurator { std::make_shared<ColoredTextStyle>(),
              std::make_shared<ColoredTextStyle>(), QColor(230, 230, 230), 4.0 };
    return style;
}

// Joins the name and value of each line, so one comparison checks the texts, their order and their
// number.
QStringList lines(const DiskUsageDetailedInfoVC& page)
{
    QStringList texts;
    for (auto* row : page.sectionViews())
        texts << row->infoTypeLabel()->stringValue() + "=" + row->infoValueLabel()->stringValue();
    return texts;
}

TEST(DiskUsageDetailPageTest, APageWithoutDelegateShowsNothingAndSendsNothing)
{
    DiskUsageDetailedInfoVC page;
    page.setStyleConfigurator(pageStyle());
    page.setCategoryType(Type::applications);
    EXPECT_FALSE(page.info());
    EXPECT_TRUE(page.sectionViews().empty());
    EXPECT_EQ(page.actionButton()->title(), "");
    // No expectation follows: the check is that a press without a delegate returns normally.
    page.actionButtonPressed();
}

TEST(DiskUsageDetailPageTest, JunkLinesAreThreeSizesAndOthersACountAndAUsedSpace)
{
    DetailDelegate delegate;
    auto junk = result(0, 0);
    junk->setCachesSize(1500000);
    junk->setTrashSize(2048);
    delegate.infos[0] = junk;
    delegate.infos[1] = result(1, 10000, 57);

    DiskUsageDetailedInfoVC junkPage;
    junkPage.setDelegate(WeakReference<DiskUsageDetailedViewDelegate>(&delegate));
    junkPage.setStyleConfigurator(pageStyle());
    junkPage.setCategoryType(Type::junkFiles);
    // The three lines are fixed, so Downloads appears with zero although it was never set. 1500000
    // / 1048576 gives 1.43 MB and 2048 / 1024 gives 2.00 KB.
    EXPECT_EQ(
        lines(junkPage), (QStringList { "Caches=1.43 MB", "Downloads=0 bytes", "Uncleaned Trash=2.00 KB" }));
    EXPECT_EQ(junkPage.sectionSpacing(), 4);
    // The total comes from the parts, as the size itself was set to 0: 1500000 + 2048 = 1502048
    // bytes, which still rounds to 1.43 MB.
    EXPECT_EQ(junkPage.totalSizeLabel()->stringValue(), "1.43 MB");
    EXPECT_EQ(junkPage.removableFilesLabel()->stringValue(), "Removable");
    EXPECT_EQ(junkPage.actionButton()->title(), "Get Quenby Pro");

    DiskUsageDetailedInfoVC duplicates;
    duplicates.setDelegate(WeakReference<DiskUsageDetailedViewDelegate>(&delegate));
    duplicates.setStyleConfigurator(pageStyle());
    duplicates.setCategoryType(Type::duplicateFiles);
    // The count is shown as a plain number, while 10000 / 1024 = 9.766 is shown with three
    // significant digits as 9.77 KB.
    EXPECT_EQ(lines(duplicates), (QStringList { "Potential Duplicates=57", "Used Space=9.77 KB" }));
    EXPECT_EQ(duplicates.sectionSpacing(), 6);

    // A second result: the total follows, the lines stay as made.
    delegate.infos[1] = result(1, 20480, 3);
    duplicates.updateContent();
    EXPECT_EQ(duplicates.totalSizeLabel()->stringValue(), "20.0 KB");
    EXPECT_EQ(lines(duplicates), (QStringList { "Potential Duplicates=57", "Used Space=9.77 KB" }));

    // The tool of category 1 is not in present, yet the click still reaches launchApp: presence
    // changes the title, and the delegate decides what a launch means.
    duplicates.actionButton()->click();
    EXPECT_EQ(delegate.launched, std::vector<int> { 1 });
}

TEST(DiskUsageDetailPageTest, TheButtonOpensAPresentToolAndOffersAMissingOne)
{
    DetailDelegate delegate;
    DiskUsageDetailedInfoVC page;
    page.setDelegate(WeakReference<DiskUsageDetailedViewDelegate>(&delegate));
    page.setCategoryType(Type::applications);
    // The title needs neither a style nor a result, just the category and the delegate's answer
    // about the tool.
    EXPECT_EQ(page.actionButton()->title(), "Get Lumo Sweeper");
    delegate.present.insert(2);
    // Adding the tool to present tells the page nothing by itself; updateContent makes it ask
    // ifAppExistForType again.
    page.updateContent();
    EXPECT_EQ(page.actionButton()->title(), "Open Lumo Sweeper");

    // Lines made under a style without a line style keep their own plain look.
    delegate.infos[2] = result(2, 1, 2);
    auto style = pageStyle();
    style.detailedInfoSectionUIConfigurator.reset();
    page.setStyleConfigurator(style);
    // Stops the test if the two lines are not there, because the next checks index into the list.
    ASSERT_EQ(page.sectionViews().size(), 2u);
    // The lines are created for the result but show no text without a style, and their background
    // colour stays unset.
    EXPECT_EQ(page.sectionViews()[0]->infoTypeLabel()->stringValue(), "");
    EXPECT_FALSE(page.sectionViews()[0]->backgroundColor().isValid());
}

// Gives the navigation a result for each of its four categories. The delegate and the clock are
// declared before the navigation, so they are destroyed after it and stay valid for as long as it
// uses them.
class DiskUsageNavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        navigation = std::make_unique<DiskUsageDetailedInfoNavigationVC>(
            WeakReference<DiskUsageDetailedViewDelegate>(&delegate));
        navigation->setClock(clock.function());
        navigation->resize(340, 200);
        // The sizes differ so that a page can be told by its total: category 2 gets 3000 bytes and
        // a count of 2.
        for (int category = 0; category < 4; ++category)
            delegate.infos[category] = result(category, 1000 * (category + 1), category);
    }
    // Distance between the left edges of two neighbouring pages. The page at index n is in view
    // when the leading is -n * step(), so applications, at index 2, rests at -2 * step().
    double step() const
    {
        return navigation->childViewWidth() + DiskUsageDetailedInfoNavigationVC::stripSpacing;
    }
    // Sends a press and a release instead of calling click(), so the button's own mouse handling
    // takes part in the test.
    void press(AppIconButton* button)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &release);
    }

    DetailDelegate delegate;
    TestClock clock;
    std::unique_ptr<DiskUsageDetailedInfoNavigationVC> navigation;
};

TEST_F(DiskUsageNavigationTest, TheFirstPageJumpsAndLaterOnesSlide)
{
    ASSERT_EQ(navigation->detailedInfoVCs().size(), 4u);
    ASSERT_EQ(navigation->appButtons().size(), 4u);
    EXPECT_EQ(navigation->appButtons().at(Type::junkFiles)->size(), QSize(74, 40));
    // Drops whatever was reported while the navigation was set up, so the exact comparisons below
    // cover this test's page changes alone.
    delegate.saved.clear();

    navigation->setCurrentCategory(Type::junkFiles);
    EXPECT_EQ(navigation->stackViewLeading(), 0.0);
    EXPECT_EQ(delegate.saved, std::vector<int> { 0 });
    EXPECT_TRUE(navigation->appButtons().at(Type::junkFiles)->isSelected());

    press(navigation->appButtons().at(Type::applications));
    EXPECT_EQ(navigation->currentCategory(), Type::applications);
    EXPECT_EQ(delegate.saved, (std::vector<int> { 0, 2 }));
    EXPECT_TRUE(navigation->appButtons().at(Type::applications)->isSelected());
    EXPECT_FALSE(navigation->appButtons().at(Type::junkFiles)->isSelected());
    clock.now += 0.125;
    // The clock is just a number that the animations read, so the new time takes effect when they
    // are advanced.
    AnimationGroup::advanceAll(navigation.get());
    // Strict bounds on both sides show that the strip is on its way without tying the test to a
    // particular easing curve. After another 0.125 s, 0.25 s in all, it must be exactly at its
    // end.
    EXPECT_LT(navigation->stackViewLeading(), 0.0);
    EXPECT_GT(navigation->stackViewLeading(), -2 * step()) << "still sliding after 0.125 s";
    clock.now += 0.125;
    AnimationGroup::advanceAll(navigation.get());
    EXPECT_DOUBLE_EQ(navigation->stackViewLeading(), -2 * step());

    // The same button again refreshes and reports without moving.
    press(navigation->appButtons().at(Type::applications));
    // Waits as long as a whole slide takes, so an unwanted second movement would have shown
    // itself.
    clock.now += 0.25;
    AnimationGroup::advanceAll(navigation.get());
    EXPECT_DOUBLE_EQ(navigation->stackViewLeading(), -2 * step());
    EXPECT_EQ(delegate.saved.back(), 2);

    navigation->backBtn()->click();
    EXPECT_EQ(delegate.backs, 1);
    navigation->setCurrentCategory(Type::largeAndOldFiles);
    // The clock has not moved since the back click, so reaching -3 * step() already means that no
    // slide was started.
    EXPECT_DOUBLE_EQ(navigation->stackViewLeading(), -3 * step()) << "after back the page jumps";
}

TEST_F(DiskUsageNavigationTest, IconTablesSetTheButtonsImagesAndMissingEntriesKeepThem)
{
    // The pixels are never filled in, which does not matter here: the checks compare the shared
    // pointers, not the pictures.
    auto state = std::make_shared<Image>(QSizeF(8, 8), QList<QImage> { QImage(8, 8, QImage::Format_ARGB32) });
    auto selected
        = std::make_shared<Image>(QSizeF(8, 8), QList<QImage> { QImage(8, 8, QImage::Format_ARGB32) });
    DiskUsageDetailedInfoNavigationVC::UIConfigurator style;
    style.backgroundColor = QColor(Qt::white);
    style.appIconStateImages = { { Type::junkFiles, state }, { Type::applications, state } };
    // Applications has an entry in both tables, junk files just in the first, and duplicates in
    // neither, which covers the three cases checked below.
    style.appIconSelectImages = { { Type::applications, selected } };
    style.detailedInfoVCUIConfigurator = pageStyle();
    navigation->setStyleConfigurator(style);
    navigation->setCurrentCategory(Type::applications);
    EXPECT_EQ(navigation->appButtons().at(Type::junkFiles)->image(), state);
    // The current category's button shows the selected picture as its main image too, while the
    // junk files button, not selected, keeps the state picture.
    EXPECT_EQ(navigation->appButtons().at(Type::applications)->image(), selected);
    EXPECT_EQ(navigation->appButtons().at(Type::applications)->alternateImage(), selected);
    EXPECT_FALSE(navigation->appButtons().at(Type::duplicateFiles)->image());
    // The page received its style through the navigation and shows the result from SetUp: 3000 /
    // 1024 = 2.93.
    EXPECT_EQ(
        navigation->detailedInfoVCs().at(Type::applications)->totalSizeLabel()->stringValue(), "2.93 KB");
}

} // namespace
