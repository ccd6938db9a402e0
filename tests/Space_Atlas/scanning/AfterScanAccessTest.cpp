/*
 * Checks which protected folders of a scanned tree are reported as unread, and what the alerts
 * about them say and answer. The first fixture marks folders in a hand-built tree as denied and
 * compares the checker's answers with paths derived from one user name and home. The second sets a
 * response in a shared script, calls a show method of the alert manager, then reads texts, buttons
 * and parent window back from that script. The answer callback has run by the time the show call
 * returns, so results are checked straight away.
 */
#include "VLCommonCocoaControls/AnsweringAlert.h"

#include "Space_Atlas/access/AccessChecker.h"
#include "Space_Atlas/access/GrantAccessAlertManager.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/scan/TreePathLookup.h"
#include "Space_Atlas/scan/TreeFixture.h"

#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A user "ann" whose home is /home/ann, with a scan of "/" in which some protected
// folders could not be read (the Trash lies wherever the data home is).
struct AccessCheckerTest : ::testing::Test {
    // Members are initialised in the order they are declared, so the paths must stand before the
    // checker that is built from them.
    PathsGenerator paths { QStringLiteral("ann"), QStringLiteral("/home/ann") };
    AccessChecker checker { paths };
    TreeFixture scan { "/" };

    // Callers use the result without a null check, so the lookup must yield an item for each path
    // they pass. The path is encoded to file-system bytes first, as the tree works with those.
    FolderSystemItem* folderAt(const QString& path) { return TreePathLookup::getFolderItemByFolderPath(*scan.root, QFile::encodeName(path)); }
};

TEST_F(AccessCheckerTest, ListsTheUnreadProtectedFoldersOfTheTreeInOrder)
{
    // The folders are denied in the order Documents, Trash, Downloads, but expected as Downloads,
    // Documents, Trash: the order comes from the checker, not from the marking. Desktop is looked
    // up but not denied, so it must be missing from the result.
    folderAt(paths.buildUserDocumentsDirectory())->setAccessDenied(true);
    folderAt(paths.buildTrashDirectory())->setAccessDenied(true);
    folderAt(paths.buildUserDownloadsDirectory())->setAccessDenied(true);
    folderAt(paths.buildUserDesktopDirectory()); // read fine

    EXPECT_EQ(checker.inaccessibleFoldersIn(*scan.root),
        (QStringList { QStringLiteral("~/Downloads"), QStringLiteral("~/Documents"),
            Geometrics::pathWithReplacingHomeFolderUsingTilde(
                paths.buildTrashDirectory(), QStringLiteral("/home/ann")) }));
}

TEST_F(AccessCheckerTest, FoldersTheScanNeverReachedAreNotListed)
{
    // Two ways to get an empty list: a tree rooted at /srv holds none of ann's folders, and the
    // tree rooted at "/" has no folder marked as denied.
    TreeFixture elsewhere { "/srv" };
    EXPECT_TRUE(checker.inaccessibleFoldersIn(*elsewhere.root).isEmpty());
    EXPECT_TRUE(checker.inaccessibleFoldersIn(*scan.root).isEmpty());
}

TEST_F(AccessCheckerTest, AsksOnlyForTheProtectedPathsThemselves)
{
    // Matching is exact. The home above Downloads, a folder below it and the same path with a
    // trailing slash are refused, so a caller has to pass the path in the form the builder
    // returns.
    const QString downloads = paths.buildUserDownloadsDirectory();
    EXPECT_TRUE(checker.shouldAskToGrantAccessForPath(downloads));
    EXPECT_TRUE(checker.shouldAskToGrantAccessForPath(paths.buildUserMailDownloads()));
    EXPECT_FALSE(checker.shouldAskToGrantAccessForPath(QStringLiteral("/home/ann")));
    EXPECT_FALSE(checker.shouldAskToGrantAccessForPath(downloads + QStringLiteral("/sub")));
    EXPECT_FALSE(checker.shouldAskToGrantAccessForPath(downloads + QStringLiteral("/")));
    EXPECT_EQ(checker.pathsToBeAccessed().size(), 5);
}

// The script is shared by the test and the alert factory, and has to be declared before the
// manager whose factory takes it.
struct GrantAccessAlertsTest : ::testing::Test {
    std::shared_ptr<AnsweringAlert::Script> script = std::make_shared<AnsweringAlert::Script>();
    GrantAccessAlertManager alerts { AnsweringAlert::factory(script) };
    QWidget window;

    // Needs at least one alert shown before, since back() on an empty container is undefined.
    const AnsweringAlert& last() const { return *script->shown.back(); }
};

TEST_F(GrantAccessAlertsTest, FolderListUsesSingularOrPluralTexts)
{
    struct Case {
        QStringList folders;
        QString message;
        QString information;
    };
    // The singular is for exactly one folder. An empty list takes the plural texts and leaves an
    // empty line where the paths would stand, hence the two line breaks in a row.
    const Case cases[] = {
        { { QStringLiteral("~/Documents") }, QStringLiteral("Folder was not scanned due to lack of access"),
            QStringLiteral("Your user account cannot read this folder, so its size is not counted:\n"
                           "~/Documents\nIts owner can make it readable, or scan it as its owner or as an "
                           "administrator. Perform rescan to refresh data.") },
        { { QStringLiteral("~/Downloads"), QStringLiteral("~/Documents") },
            QStringLiteral("Some folders were not scanned due to lack of access"),
            QStringLiteral(
                "Your user account cannot read these folders, so their sizes are not counted:\n"
                "~/Downloads\n~/Documents\nTheir owner can make them readable, or scan them as their "
                "owner or as an administrator. Perform rescan to refresh data.") },
        { {}, QStringLiteral("Some folders were not scanned due to lack of access"),
            QStringLiteral("Your user account cannot read these folders, so their sizes are not counted:\n\n"
                           "Their owner can make them readable, or scan them as their owner or as an "
                           "administrator. Perform rescan to refresh data.") },
    };
    for (const Case& c : cases) {
        alerts.showGrantAccessIn(&window, c.folders, true, [](bool, bool) {});
        EXPECT_EQ(last().messageText(), c.message);
        EXPECT_EQ(last().informativeText(), c.information);
        EXPECT_EQ(last().buttons(), (QStringList { QStringLiteral("Disk Access"), QStringLiteral("Later") }));
        EXPECT_TRUE(last().showsSuppressionButton());
    }
    EXPECT_EQ(script->windows.back(), &window);
}

TEST_F(GrantAccessAlertsTest, AnswersFollowTheFirstButtonAndTheCheckbox)
{
    // Holds one pair per alert: the second button with a tick gives {false, true}, the first
    // button without one {true, false}, and no window result {false, false}. A tick therefore
    // counts even when access is declined.
    std::vector<std::pair<bool, bool>> answers;
    const auto record = [&](bool grant, bool suppress) { answers.emplace_back(grant, suppress); };

    script->response = VLAlert::firstButtonReturn + 1;
    script->tickSuppression = true;
    alerts.showGrantAccessIn(&window, { QStringLiteral("~/Documents") }, true, record);
    script->response = VLAlert::firstButtonReturn;
    script->tickSuppression = false;
    alerts.showGrantAccessIn(&window, { QStringLiteral("~/Documents") }, false, record);
    script->response = VLAlert::noWindowResult;
    alerts.showGrantAccessIn(&window, { QStringLiteral("~/Documents") }, false, record);

    EXPECT_EQ(
        answers, (std::vector<std::pair<bool, bool>> { { false, true }, { true, false }, { false, false } }));
    // The last call passed false as its third argument, which leaves the checkbox out.
    EXPECT_FALSE(last().showsSuppressionButton());
}

TEST_F(GrantAccessAlertsTest, AccessRequiredQuotesThePathAndRescanAdviceOffersRescan)
{
    // No response is set in this test, so the script's default applies, and the callbacks show
    // that it counts as the first button.
    bool grant = false;
    alerts.showGrantAccessRequiredToScanIn(
        &window, true, QStringLiteral("/media/<disk>"), [&](bool yes) { grant = yes; });
    EXPECT_TRUE(grant);
    EXPECT_EQ(last().messageText(), QStringLiteral("Cannot scan the volume"));
    // The opening bracket of the path is expected in escaped form, while the closing one stays as
    // it is.
    EXPECT_TRUE(last().informativeText().contains(QStringLiteral("\"/media/&lt;disk>\" volume")));

    alerts.showGrantAccessRequiredToScanIn(
        &window, false, QStringLiteral("/home/ann/Documents"), [](bool) {});
    EXPECT_EQ(last().messageText(), QStringLiteral("Cannot scan the folder"));

    bool rescan = false;
    alerts.showRescanAdviceAfterGrantingAccessIn(&window, [&](bool yes) { rescan = yes; });
    EXPECT_TRUE(rescan);
    EXPECT_EQ(last().buttons(), (QStringList { QStringLiteral("Rescan"), QStringLiteral("Later") }));
    EXPECT_EQ(last().messageText(), QStringLiteral("The folder was not scanned"));
}

} // namespace
