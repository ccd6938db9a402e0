/*
 * Tests the path controls, widgets that show a file URL as a row of titles, one for each folder
 * kept. Many tests give a control a URL, sometimes with a base folder, and compare the titles,
 * images and URLs of the cells it makes; others send mouse and menu events, inspect a drawn image
 * or measure single cells. The fixture points HOME into a temporary tree, so the rules for one's
 * own and other users' homes do not depend on the machine. Volume names do differ between
 * machines, so the expected ones are asked from PathDisplayNames.
 */
#include "Space_Atlas/controls/PathComponentCellWithCustomSpacing.h"
#include "Space_Atlas/controls/PathControlWithoutIcons.h"
#include "Space_Atlas/controls/PathDisplayNames.h"
#include "Space_Atlas/controls/PathElementCell.h"
#include "Space_Atlas/controls/PathWithoutIconsAndNotClickableView.h"
#include "Space_Atlas/controls/VLPathControl.h"
#include "support/TempTree.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Alice's home folder inside a temporary users' folder, beside Bob's.
class PathControlsWithHome : public testing::Test {
protected:
    void SetUp() override
    {
        // HOME belongs to the whole process, so the old value is saved before it is replaced, for
        // TearDown to put back.
        m_previousHome = qgetenv("HOME");
        home = tree.mkdir(QStringLiteral("users/alice"));
        other = tree.mkdir(QStringLiteral("users/bob"));
        // Documents counts as a standard folder and Projects does not; the rule for leaving out
        // the home folder turns on that difference.
        tree.mkdir(QStringLiteral("users/alice/Documents"));
        tree.mkdir(QStringLiteral("users/alice/Projects"));
        qputenv("HOME", home.toLocal8Bit());
    }
    // Runs after a failed assertion as well, so a test that stops early does not pass its
    // temporary home on to the next.
    void TearDown() override { qputenv("HOME", m_previousHome); }

    static QUrl file(const QString& path) { return QUrl::fromLocalFile(path); }

    testsupport::TempTree tree;
    QString home;
    QString other;

private:
    QByteArray m_previousHome;
};

TEST_F(PathControlsWithHome, RowPathsLeaveOutTheUsersFolderAndTheOwnHomeBeforeAStandardFolder)
{
    // Stops here if the changed HOME is not picked up, since the lists below take alice to be the
    // current user.
    ASSERT_EQ(PathDisplayNames::currentUserHomeName(), "alice");
    PathWithoutIconsAndNotClickableView view;
    // The last case shows that Applications hides what comes before it, even another user's home:
    // users/bob/Applications/Tool keeps just "Applications" and "Tool", while bob is kept before
    // Documents.
    const struct {
        QString path;
        QStringList titles;
    } cases[] = {
        // The home folder is left out before one of its standard folders...
        { home + "/Documents/Report", { "Documents", "Report" } },
        // ...but kept before any other folder.
        { home + "/Projects", { "alice", "Projects" } },
        // Another user's home folder is kept.
        { other + "/Documents/Report", { "bob", "Documents", "Report" } },
        { other + "/Applications/Tool", { "Applications", "Tool" } },
    };
    for (const auto& row : cases) {
        // Report and Tool are not created on disk, so the titles have to come from the path
        // itself.
        view.updateItemsWithUrl(file(row.path));
        EXPECT_EQ(view.titles(), row.titles) << row.path.toStdString();
        for (const PathComponentCellPtr& cell : view.pathComponentCells())
            EXPECT_TRUE(cell->image().isNull());
    }
}

TEST_F(PathControlsWithHome, SettingAUrlDropsTheVolumeBeforeApplications)
{
    PathWithoutIconsAndNotClickableView view;
    // setUrl() shortens less than updateItemsWithUrl() does: it drops the volume before
    // Applications, but in the home folder it keeps both the volume and the user's name.
    view.setUrl(file(QStringLiteral("/Applications/Tool/Contents")));
    EXPECT_EQ(view.titles(), QStringList({ "Applications", "Tool", "Contents" }));
    for (const PathComponentCellPtr& cell : view.pathComponentCells())
        EXPECT_TRUE(cell->image().isNull());

    // Elsewhere the volume stays and the home folder shows as its name.
    view.setUrl(file(home + "/Documents"));
    const QStringList titles = view.titles();
    // The folders in the middle depend on where the temporary tree lies, so just the first title
    // and the last two are compared. This check keeps those reads within the list.
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles.first(), PathDisplayNames::displayName(PathDisplayNames::volumeRoot(home)));
    EXPECT_EQ(titles.mid(titles.size() - 2), QStringList({ "alice", "Documents" }));
}

TEST_F(PathControlsWithHome, UpdatingWithABaseShowsTheBaseThenTheFoldersBelowIt)
{
    const QString base = tree.mkdir(QStringLiteral("scan/a/b"));
    tree.mkdir(QStringLiteral("scan/a/b/c/d"));
    VLPathControl control;
    control.updateWithUrl(file(base + "/c/d"), file(base));
    // The base itself is the first component, shown by its own name, and the folders above it are
    // left out.
    EXPECT_EQ(control.titles(), QStringList({ "b", "c", "d" }));
    ASSERT_EQ(control.pathComponentCells().size(), 3u);
    // A cell holds the full URL of its folder, not the part below the base.
    EXPECT_EQ(control.pathComponentCells()[2]->url(), file(base + "/c/d"));
    // VLPathControl keeps its icons, unlike the control without icons checked further down.
    EXPECT_FALSE(control.pathComponentCells()[0]->image().isNull());

    // A URL equal to the base leaves the base as the single component.
    control.updateWithUrl(file(base), file(base));
    EXPECT_EQ(control.titles(), QStringList({ "b" }));

    // A URL that is not below the base shows its whole path: shallower, a sibling, or a
    // folder whose name only starts like the base's.
    PathControlWithoutIcons plain;
    // The last path ends in a/bc while the base ends in a/b. A plain comparison of the text would
    // take it to be inside the base, so the match has to respect folder borders.
    for (const QString& path : { tree.path("scan/a"), tree.path("scan/x/y"), base + "c" }) {
        plain.updateWithUrl(file(path), file(base));
        const QStringList whole = plain.titles();
        // Updating without a base gives the whole path, which is what the fallback has to match.
        VLPathControl reference;
        reference.updateWithUrl(file(path));
        EXPECT_EQ(whole, reference.titles()) << path.toStdString();
        // One title for each prefix of the path shows that nothing was cut off.
        EXPECT_EQ(whole.size(), PathDisplayNames::prefixes(path).size()) << path.toStdString();
        EXPECT_EQ(whole.last(), QFileInfo(path).fileName());
        for (const PathComponentCellPtr& cell : plain.pathComponentCells())
            EXPECT_TRUE(cell->image().isNull());
    }
}

TEST(PathControls, TheRootIsOneComponentNamedAfterItsVolume)
{
    for (PathControl* control :
        std::initializer_list<PathControl*> { new VLPathControl, new PathControlWithoutIcons }) {
        std::unique_ptr<PathControl> owner(control);
        // The static_cast in the else branch is valid because the list holds just these two kinds;
        // a third kind would need a branch of its own.
        if (auto* icons = dynamic_cast<VLPathControl*>(control))
            icons->updateWithUrl(QUrl::fromLocalFile(QStringLiteral("/")));
        else
            static_cast<PathControlWithoutIcons*>(control)->updateWithUrl(
                QUrl::fromLocalFile(QStringLiteral("/")));
        ASSERT_EQ(control->pathComponentCells().size(), 1u);
        // The volume's name depends on the machine, so it is compared with the name
        // PathDisplayNames gives and then checked not to be empty.
        EXPECT_EQ(control->titles().front(), PathDisplayNames::displayName(QStringLiteral("/")));
        EXPECT_FALSE(control->titles().front().isEmpty());
    }
    // A URL without a path becomes the control's URL and makes no components.
    PathControlWithoutIcons control;
    control.updateWithUrl(QUrl(QStringLiteral("https://example.org")));
    EXPECT_EQ(control.url(), QUrl(QStringLiteral("https://example.org")));
    EXPECT_TRUE(control.pathComponentCells().empty());
}

// Records the presses and context menus that reach the row under the path.
class Row : public QWidget {
public:
    int presses = 0;
    int menus = 0;

protected:
    // The base handler is not called, because it would ignore the event and let it travel on past
    // the row.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

TEST(PathControls, ARowPathPassesClicksAndItsMenuToTheRowAndTakesNoFocus)
{
    Row row;
    row.resize(300, 30);
    auto* path = new PathWithoutIconsAndNotClickableView(&row);
    path->setGeometry(10, 5, 200, 20);
    path->updateItemsWithUrl(QUrl::fromLocalFile(QStringLiteral("/srv/data/file")));
    row.show();
    EXPECT_EQ(path->focusPolicy(), Qt::NoFocus);
    // Qt offers a press to the parent widget when the child ignores it. The count of 1 shows that
    // the row got it once.
    QTest::mouseClick(path, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(row.presses, 1);
    // QTest's click does not produce a context menu event, so one is built by hand, with the
    // position both in the path's own coordinates and on the screen.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 10), path->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(path, &menu);
    EXPECT_EQ(row.menus, 1);
}

TEST(PathControls, AClickReportsTheFolderItWasPressedAndReleasedOn)
{
    VLPathControl control;
    control.updateWithUrl(
        QUrl::fromLocalFile(QStringLiteral("/usr/share/doc")), QUrl::fromLocalFile(QStringLiteral("/usr")));
    // The extra 40 pixels leave empty space after the last folder, which the final click of this
    // test needs.
    control.resize(control.sizeHint().width() + 40, 24);
    control.show();
    int clicks = 0;
    QObject::connect(&control, &PathControl::pathItemClicked, [&clicks] { ++clicks; });
    // Read after the resize and the show, so the points clicked below match the current layout.
    const std::vector<QRectF> frames = control.componentFrames();
    ASSERT_EQ(frames.size(), 3u);
    // With /usr as the base, index 0 is usr, 1 is share and 2 is doc.
    const auto at = [&](size_t index) { return frames[index].center().toPoint(); };

    QTest::mouseClick(&control, Qt::LeftButton, {}, at(1));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(control.clickedPathItem());
    EXPECT_EQ(control.clickedPathItem()->url(), QUrl::fromLocalFile(QStringLiteral("/usr/share")));

    // Dragged off to another folder, between two folders, or past the last: no folder.
    QTest::mousePress(&control, Qt::LeftButton, {}, at(0));
    // The press was on usr and the release is on doc, so the click has no folder, and share from
    // the click before must not linger.
    QTest::mouseRelease(&control, Qt::LeftButton, {}, at(2));
    EXPECT_FALSE(control.clickedPathItem());
    // Half a separator's width past the first frame lies in the gap before the second.
    QTest::mouseClick(
        &control, Qt::LeftButton, {}, QPoint(int(frames[0].right() + PathControl::separatorWidth / 2), 12));
    EXPECT_FALSE(control.clickedPathItem());
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(control.width() - 5, 12));
    EXPECT_FALSE(control.clickedPathItem());
    // One hit and three misses make 4: the signal is sent for a miss too, so a receiver has to
    // check clickedPathItem() before using it.
    EXPECT_EQ(clicks, 4);
}

TEST(PathControls, TheTitlesAreDrawnInARowFromTheLeft)
{
    PathControlWithoutIcons control;
    // Black titles on a white filled background let the scan below tell ink by its darkness.
    control.setTextColor(Qt::black);
    control.setAutoFillBackground(true);
    control.setPalette(QPalette(Qt::white));
    control.updateWithUrl(QUrl::fromLocalFile(QStringLiteral("/usr/share")));
    // The control gets exactly its measured width, so text ending close to the right edge shows
    // that the measure fits the drawing.
    control.resize(control.sizeHint());
    const QImage image = control.grab().toImage();
    // Starting with left at the width and right at -1 lets the first dark pixel set both; right
    // staying at -1 means nothing was drawn.
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).lightness() < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "no title drawn";
    EXPECT_LT(left, 10);
    // The last title ("share") reaches the end of the measured width.
    EXPECT_GT(right, image.width() - 12);
}

} // namespace

namespace {

TEST(PathCells, TheCellKindsMeasureAndPlaceTheirTitles)
{
    // The cells are all measured with this one font, so the differences come from the kind of cell
    // alone.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    PathComponentCell plain;
    plain.setTitle(QStringLiteral("Documents"));
    PathComponentCellWithCustomSpacing spaced;
    spaced.setTitle(QStringLiteral("Documents"));
    const QSizeF plainSize = plain.cellSize(font);
    EXPECT_EQ(spaced.cellSize(font), QSizeF(plainSize.width() - 4, plainSize.height() + 4));
    // From the bounds (10, 0, 50, 20), the title starts 3 further left at 7 and 2 lower at 2, and
    // is 4 wider at 54, with the height kept.
    EXPECT_EQ(spaced.titleRectForBounds(QRectF(10, 0, 50, 20), font), QRectF(7, 2, 54, 20));

    // An element cell is five points wider and draws no arrow before the first component.
    PathControl control;
    auto first = std::make_shared<PathElementCell>();
    auto second = std::make_shared<PathElementCell>();
    first->setTitle(QStringLiteral("usr"));
    second->setTitle(QStringLiteral("share"));
    // A cell finds out whether it is first or last from the control passed to it, so the cells
    // have to be installed before they are asked.
    control.setPathComponentCells({ first, second });
    EXPECT_TRUE(first->isFirstinView(&control));
    EXPECT_FALSE(first->isLastinView(&control));
    EXPECT_TRUE(second->isLastinView(&control));
    // A widget that is not a path control has no components, so the answer is false instead of a
    // failure.
    QWidget notAPath;
    EXPECT_FALSE(first->isFirstinView(&notAPath));
    PathComponentCell plainUsr;
    plainUsr.setTitle(QStringLiteral("usr"));
    EXPECT_EQ(first->cellSize(font).width(), plainUsr.cellSize(font).width() + 5);

    // The row path's cells are spaced, and its first title is not cut off at the left.
    PathWithoutIconsAndNotClickableView row;
    row.setUrl(QUrl::fromLocalFile(QStringLiteral("/usr/share")));
    ASSERT_FALSE(row.pathComponentCells().empty());
    EXPECT_TRUE(dynamic_cast<PathComponentCellWithCustomSpacing*>(row.pathComponentCells().front().get()));
    EXPECT_TRUE(row.pathCell()->drawsUnsmoothed());
}

} // namespace
