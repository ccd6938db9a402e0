/*
 * Checks how FinderReveal hands files and folders to the desktop, by playing both possible
 * receivers inside the test process. A fake org.freedesktop.FileManager1 object sits on a bus
 * connection of its own, and a handler for the file scheme takes what would otherwise open on the
 * desktop. A fixture test either calls startFileManager first and reads the recorded D-Bus calls,
 * or leaves the fake unregistered and reads the caught URLs. Results are awaited with
 * QTest::qWaitFor before they are compared, because they arrive through the event loop. The
 * package test at the end needs neither receiver, just a temporary folder.
 */
#include "foundation/gui/FinderReveal.h"

#include "support/TempTree.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's file manager on the test session bus.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Calls in order of arrival, as the method name, a space and the URIs joined by spaces. Fully
    // encoded URIs hold no raw space, so the joined text stays unambiguous.
    QStringList calls;

public Q_SLOTS:
    // Q_SCRIPTABLE puts the slot on the bus, since startFileManager exports scriptable slots only.
    // The second string is ignored but must stay, because Qt matches an incoming call to a slot by
    // its argument types.
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString&)
    {
        calls << "ShowItems " + uris.join(u' ');
    }
    Q_SCRIPTABLE void ShowFolders(const QStringList& uris, const QString&)
    {
        calls << "ShowFolders " + uris.join(u' ');
    }
    Q_SCRIPTABLE void ShowItemProperties(const QStringList& uris, const QString&)
    {
        calls << "ShowItemProperties " + uris.join(u' ');
    }
};

// Catches what would otherwise go to the desktop's URL opener.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

class FinderRevealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here keeps the test body from running, but TearDown still runs, with
        // fileManagerBus unconnected. That is why TearDown asks isConnected before it cleans up.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        // The handler is process-wide and finds the slot by its name as text, so renaming
        // UrlCatcher::open would break it without a compile error. TearDown must unset it before
        // the catcher is destroyed.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        // A named connection, separate from the shared sessionBus() one, so that TearDown can drop
        // it and leave the shared one open.
        fileManagerBus
            = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-fm"));
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        if (fileManagerBus.isConnected()) {
            // The fake file manager dies with the fixture; left registered, it would still be
            // reached by the bus thread, which closes the connection later.
            fileManagerBus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
            // Giving the name back lets the next test claim it again, or run with the fake gone.
            fileManagerBus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
            QDBusConnection::disconnectFromBus(QStringLiteral("fake-fm"));
        }
    }

    void startFileManager()
    {
        // The object goes on the connection before the name is claimed, so a caller that can see
        // the name also finds the object behind it.
        ASSERT_TRUE(fileManagerBus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"),
            &fileManager, QDBusConnection::ExportScriptableSlots));
        ASSERT_TRUE(fileManagerBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    }

    testsupport::TempTree tree;
    FakeFileManager fileManager;
    UrlCatcher catcher;
    // QDBusConnection has no default constructor, so the member starts from a name with no open
    // connection, and SetUp assigns the real one.
    QDBusConnection fileManagerBus { QString() };
};

TEST_F(FinderRevealTest, FoldersOpenFilesAndPackagesAreSelected)
{
    startFileManager();
    // Quotes, a backslash and spaces in the name put the URI encoding to the test.
    const QString folder = tree.mkdir(QStringLiteral("say \"hi\" \\ there"));
    const QString package = tree.mkdir(QStringLiteral("Tool.app"));
    const QString file = tree.file(QStringLiteral("notes.txt"), 3);

    FinderReveal::revealInFinderColumnWindow(QUrl::fromLocalFile(folder));
    FinderReveal::revealInFinderColumnWindow(QUrl::fromLocalFile(package));
    FinderReveal::revealInFinderColumnWindow(QUrl::fromLocalFile(file));
    // The fake lives in this thread, so its slots run while qWaitFor spins the event loop. Reading
    // calls without the wait could find the list still short.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.calls.size() == 3; }, 5000))
        << fileManager.calls.size();
    // The calls must arrive in the order they were made. The plain folder is opened as a window,
    // while the package, though a folder on disk, is selected like a file.
    EXPECT_EQ(
        fileManager.calls[0], "ShowFolders " + QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded));
    EXPECT_EQ(fileManager.calls[1], "ShowItems " + QUrl::fromLocalFile(package).toString(QUrl::FullyEncoded));
    EXPECT_EQ(fileManager.calls[2], "ShowItems " + QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    // The expected text above comes from QUrl as well, so the encoding is also checked literally:
    // the quotes around hi must arrive as %22.
    EXPECT_TRUE(fileManager.calls[0].contains(QStringLiteral("%22hi%22")));
    // Once the file manager has taken the calls, nothing may go to the URL opener as well.
    EXPECT_TRUE(catcher.opened.isEmpty());
}

// Several items: the rest is selected at once, duplicates falling together, then each
// readable folder opens a window of its own, as often as it was given.
TEST_F(FinderRevealTest, ListSelectsTheRestOnceThenOpensEachReadableFolder)
{
    startFileManager();
    const auto uri = [](const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); };
    const QString file = tree.file(QStringLiteral("a.txt"), 1);
    const QString folder = tree.mkdir(QStringLiteral("folder"));
    const QString package = tree.mkdir(QStringLiteral("Tool.app"));
    const QString missing = tree.path(QStringLiteral("gone.txt"));

    // Six URLs become three calls. The file, the package and the missing path form one selection,
    // with the second mention of the file dropped, and the folder given twice makes two
    // ShowFolders calls.
    FinderReveal::revealInFinderUrls({ QUrl::fromLocalFile(file), QUrl::fromLocalFile(folder),
        QUrl::fromLocalFile(package), QUrl::fromLocalFile(file), QUrl::fromLocalFile(missing),
        QUrl::fromLocalFile(folder) });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.calls.size() == 3; }, 5000))
        << fileManager.calls.size();
    const QStringList selected { uri(file), uri(package), uri(missing) };
    EXPECT_EQ(fileManager.calls[0], "ShowItems " + selected.join(u' '));
    EXPECT_EQ(fileManager.calls[1], "ShowFolders " + uri(folder));
    EXPECT_EQ(fileManager.calls[2], "ShowFolders " + uri(folder));

    // An empty list must send nothing: the count goes from 3 to 5 through the two calls after it,
    // and calls[3] is already the properties request.
    FinderReveal::revealInFinderUrls({});
    FinderReveal::showItemProperties(QUrl::fromLocalFile(file));
    FinderReveal::openFolderInFileManager(QUrl::fromLocalFile(folder));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.calls.size() == 5; }, 5000));
    EXPECT_EQ(fileManager.calls[3], "ShowItemProperties " + uri(file));
    EXPECT_EQ(fileManager.calls[4], "ShowFolders " + uri(folder));
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST_F(FinderRevealTest, WithoutAFileManagerTheFolderOrTheParentIsOpened)
{
    // startFileManager is not called here, so the requests have to fall back to the URL opener.
    // The missing file lies inside the folder, so both requests must end at the same URL.
    const QString folder = tree.mkdir(QStringLiteral("plain"));
    const QString missing = tree.path(QStringLiteral("plain/gone.txt"));
    FinderReveal::revealInFinderColumnWindow(QUrl::fromLocalFile(folder));
    FinderReveal::revealInFinderColumnWindow(QUrl::fromLocalFile(missing));
    ASSERT_TRUE(QTest::qWaitFor([&] { return catcher.opened.size() == 2; }, 8000));
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(folder));
    EXPECT_EQ(catcher.opened[1], QUrl::fromLocalFile(folder));

    // Get Info: the first item goes to the program's own information window.
    QList<QUrl> shown;
    // The callback captures the local list by reference and stays installed beyond this call, so
    // it is cleared below before the list goes out of scope.
    FinderReveal::setItemPropertiesFallback([&](const QUrl& url) { shown << url; });
    // The web address is passed over, the missing path is the first local item and is shown even
    // though nothing exists there, and the folder after it is left out.
    FinderReveal::showItemProperties(
        { QUrl("https://example.com/x"), QUrl::fromLocalFile(missing), QUrl::fromLocalFile(folder) });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 8000));
    EXPECT_EQ(shown, QList<QUrl> { QUrl::fromLocalFile(missing) });
    FinderReveal::setItemPropertiesFallback({});
    // Still the two openings from before: the information request must not open a folder too.
    EXPECT_EQ(catcher.opened.size(), 2);
}

TEST(FilePackageTest, FoldersWithPackageSuffixesOnly)
{
    testsupport::TempTree tree;
    EXPECT_TRUE(FinderReveal::isFilePackageAtPath(QFile::encodeName(tree.mkdir(QStringLiteral("A.bundle")))));
    EXPECT_FALSE(FinderReveal::isFilePackageAtPath(QFile::encodeName(tree.mkdir(QStringLiteral("A.APP")))));
    EXPECT_FALSE(FinderReveal::isFilePackageAtPath(QFile::encodeName(tree.file(QStringLiteral("file.app")))));
    EXPECT_FALSE(FinderReveal::isFilePackageAtPath(QFile::encodeName(tree.mkdir(QStringLiteral("plain")))));
}

} // namespace

#include "FinderRevealTest.moc"
