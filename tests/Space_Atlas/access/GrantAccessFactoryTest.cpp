/*
 * Checks how folder permissions turn into a list of unreadable folders and into the view built
 * from it. Most tests pass their own read predicate with a temporary home, so no real permission
 * matters there; the last two ask canListFolder about folders on disk. TempHome switches
 * XDG_DATA_HOME for the whole process while it lives, and so has to outlive every use of its
 * paths.
 */
#include "Space_Atlas/access/GrantAccessFactory.h"
#include "Space_Atlas/access/GrantAccessView.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The Trash lies under XDG_DATA_HOME, which the test run shares with the Trash tests running
// beside this one: each home gets its own while it lives.
struct DataHomeInside {
    // Read by the member initializer, which runs before the constructor body overwrites the
    // variable.
    QByteArray saved = qgetenv("XDG_DATA_HOME");
    explicit DataHomeInside(const QString& home)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
    }
    ~DataHomeInside() { qputenv("XDG_DATA_HOME", saved); }
};

// A home with Downloads, Desktop and Documents; no Trash and no mail folder.
struct TempHome {
    // The order of these members matters: home reads folder, dataHome needs home, and paths is
    // built once the environment points into it. Destruction runs backwards, so the variable is
    // restored before the folder is deleted.
    QTemporaryDir folder;
    QString home = folder.path();
    DataHomeInside dataHome { home };
    PathsGenerator paths { QStringLiteral("someone"), home };

    TempHome()
    {
        for (const QString& path : { paths.buildUserDownloadsDirectory(), paths.buildUserDesktopDirectory(),
                 paths.buildUserDocumentsDirectory() })
            QDir().mkpath(path);
    }
};

} // namespace

TEST(GrantAccessFactory, ListsTheExistingFoldersItCannotReadInTheAlertsOrder)
{
    TempHome home;
    const QString documents = home.paths.buildUserDocumentsDirectory();
    const QString downloads = home.paths.buildUserDownloadsDirectory();
    const QString trash = home.paths.buildTrashDirectory();
    QStringList asked;
    // Builds a predicate that refuses the given folders and logs each question. The inner lambda
    // copies refused, since the parameter is gone once refuse returns, but shares asked, so the
    // log grows across calls.
    const auto refuse = [&](const QStringList& refused) {
        return [&asked, refused](const QString& folder) {
            asked << folder;
            return !refused.contains(folder);
        };
    };

    EXPECT_TRUE(GrantAccessFactory::unreadableFolders(home.paths, refuse({})).isEmpty());
    // Folders that are not there are never asked about.
    EXPECT_FALSE(asked.contains(trash));
    // Counted before the second call adds to the log: Downloads, Desktop and Documents are asked
    // about once each.
    EXPECT_EQ(asked.size(), 3);

    // The refusals are given as Documents, Downloads, Trash, yet Downloads comes out first, so the
    // order is the factory's own. Trash is refused too but stays out because it does not exist.
    const QStringList unreadable
        = GrantAccessFactory::unreadableFolders(home.paths, refuse({ documents, downloads, trash }));
    EXPECT_EQ(unreadable,
        QStringList({ "~/" + QDir(home.home).relativeFilePath(downloads),
            "~/" + QDir(home.home).relativeFilePath(documents) }));
}

TEST(GrantAccessFactory, EachViewShowsTheAnswerOfItsBuild)
{
    TempHome home;
    bool readable = false;
    // Captures readable by reference, so changing the variable changes the answer for later
    // builds.
    const auto canRead = [&readable](const QString&) { return readable; };

    const auto refused = GrantAccessFactory::makeGrantAccessVC(home.paths, canRead);
    EXPECT_FALSE(refused->isReadable());
    EXPECT_EQ(refused->titleField()->stringValue(), "Some of your folders cannot be read");
    EXPECT_TRUE(refused->descriptionField()->stringValue().contains("~/Documents"));

    readable = true;
    // The answer is fixed when the view is built. A change of permissions needs a new view, as
    // made next.
    EXPECT_FALSE(refused->isReadable());
    const auto granted = GrantAccessFactory::makeGrantAccessVC(home.paths, canRead);
    EXPECT_TRUE(granted->isReadable());
    EXPECT_TRUE(granted->titleField()->stringValue().endsWith("can read all your folders"));
}

// 0 when the locked folder is found unlistable and the open one listable.
const testsupport::UnprivilegedProbe listLockedAndOpen(
    QStringLiteral("GrantAccessFactory.listLockedAndOpen"), [](const QStringList& paths) {
        // The indexes must match the order of the paths given to run below. Both halves are
        // needed: a check that refused every folder would pass the first alone.
        return !GrantAccessFactory::canListFolder(paths.at(0))
                && GrantAccessFactory::canListFolder(paths.at(1))
            ? 0
            : 1;
    });

// Root may list a folder whatever its mode bits say, so the question is asked through the
// unprivileged probe.
TEST(GrantAccessFactory, AFolderWhosePermissionsKeepTheUserOutIsUnreadable)
{
    testsupport::TempTree tree;
    tree.file("locked/secret", 10);
    tree.file("open/readable", 10);
    ::chmod(QFile::encodeName(tree.root()).constData(), 0755);
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0000);
    // The mode is put back right after the run, ahead of the skip and the expectation, so that the
    // tree can be deleted on either way out.
    const int status = listLockedAndOpen.run({ tree.path("locked"), tree.path("open") });
    ::chmod(QFile::encodeName(tree.path("locked")).constData(), 0755);
    if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(status, 0);
}

TEST(GrantAccessFactory, AFolderIsListableOnlyWhenItIsThere)
{
    QTemporaryDir folder;
    EXPECT_TRUE(GrantAccessFactory::canListFolder(folder.path()));
    EXPECT_FALSE(GrantAccessFactory::canListFolder(folder.filePath("missing")));
}
