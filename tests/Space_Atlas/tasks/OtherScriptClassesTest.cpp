/*
 * Checks the shell texts that the script classes build and, where the needed tools exist, what
 * happens when a task runs them. Text checks compare a whole script with a literal, so even a
 * changed space fails them. Run checks hand the script to runTask(), which starts it on the
 * fixture's own manager, and then look at the files or the process it touched. The static helpers
 * of CustomBashScript go through the shared manager of the process instead, so their tests wait
 * for callbacks and leave that manager idle at the end.
 */
#include "Space_Atlas/tasks/ChildProcess.h"
#include "Space_Atlas/tasks/CompoundBashScript.h"
#include "Space_Atlas/tasks/CustomBashScript.h"
#include "Space_Atlas/tasks/EmptyBashScript.h"
#include "Space_Atlas/tasks/LaunchAppBashScript.h"
#include "Space_Atlas/tasks/MoveFileUsingShellBashScript.h"
#include "Space_Atlas/tasks/MoveToTrashUsingFinderBashScript.h"
#include "Space_Atlas/tasks/PkillBashScript.h"
#include "Space_Atlas/tasks/UninstallLumoSweeperScript.h"
#include "Space_Atlas/tasks/UnlockSystemLockedFilesScript.h"
#include "TaskFixture.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The quotes around EOF keep the shell from expanding anything in the AppleScript, so a path needs
// escaping for AppleScript alone.
const QString finderStart = QStringLiteral("osascript << 'EOF'\ntry\ntell application \"Finder\"\n");
// The line breaks inside the log text are real ones within an AppleScript string. Error -43, for
// example, is logged as three parts on lines of their own: `VLERROR;1;-43`, the message and
// `VLERROREND`.
const QString finderEnd = QStringLiteral("end tell\n"
                                         "on error errorMessage number errorNumber\n"
                                         "   log (\"VLERROR;1;\" & errorNumber & \"\n"
                                         "\" & errorMessage & \"\n"
                                         "VLERROREND\")\n"
                                         "end try\n"
                                         "EOF\n");
// The whole list is deleted by one command, which can outlast AppleScript's usual two minutes for
// an answer, hence the explicit timeout.
const QString batchEnd = QStringLiteral("with timeout of 3600 seconds\n"
                                        "set result to delete filesToDelete\n"
                                        "end timeout\n");

// Only points posixFile at the item; the lines that clear its lock are added separately. The path
// goes in as it is, so the caller must have escaped its quotes.
QString unlockLine(const QString& path)
{
    return QStringLiteral("set posixFile to \"%1\" as POSIX file\n").arg(path);
}

// Runs `factory`'s task on `manager` and answers its one result.
BashTaskExecutionResult runTask(BashTaskFactory factory, const std::shared_ptr<BashTasksManager>& manager)
{
    // Shared with the task's callbacks, so that both sides fill and read the same record.
    auto record = std::make_shared<TaskRecord>();
    startRecorded(std::move(factory), manager, record);
    EXPECT_TRUE(waitForIdle(*manager));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !record->results.isEmpty(); }, 5000));
    // One more turn of the event loop: a second result still queued would arrive now and fail the
    // count below.
    QTest::qWait(1);
    EXPECT_EQ(record->results.size(), 1);
    // A failed EXPECT does not end the function, so the list may be empty here; value() then gives
    // a default result where first() would be undefined.
    return record->results.value(0);
}

// Every test gets a new fixture, and with it an empty manager and an empty folder.
class ScriptClassesTest : public ::testing::Test {
protected:
    std::shared_ptr<BashTasksManager> manager = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
    testsupport::TempTree tree;
};

// Five inputs become three entries, sorted by path: the missing item and the second `b` are
// dropped. The dangling link stays, so the check for existence must look at the link and not at
// its target.
TEST_F(ScriptClassesTest, FinderScriptDeletesExistingItemsInOneBatch)
{
    const QString a = tree.file("a \"q\"");
    const QString b = tree.file("b");
    const QString dangling = tree.symlink("dangling", tree.path("nowhere"));
    const MoveToTrashUsingFinderBashScript script({ b, tree.path("missing"), a, b, dangling });
    EXPECT_FALSE(script.requireAdminPrivileges());
    EXPECT_TRUE(script.allowBackgroundBuild());
    QString expected = finderStart + "set filesToDelete to {}\n";
    for (const QString& path : { a, b, dangling }) {
        expected += unlockLine(QString(path).replace("\"", "\\\""));
        expected += "set end of filesToDelete to posixFile\n";
    }
    EXPECT_EQ(script.buildScript(), expected + batchEnd + finderEnd);
    // With nothing left to delete there is no text at all, not a here-document around an empty
    // list.
    EXPECT_EQ(MoveToTrashUsingFinderBashScript({ tree.path("missing") }).buildScript(), "");
    EXPECT_EQ(UninstallLumoSweeperScript({ b }).buildScript(),
        MoveToTrashUsingFinderBashScript({ b }).buildScript());
}

TEST_F(ScriptClassesTest, FinderScriptBatchesTenThousandItems)
{
    const QString folder = tree.mkdir("many");
    QStringList paths;
    for (int i = 0; i < MoveToTrashUsingFinderBashScript::batchSize + 1; ++i) {
        // Padded to five digits so that the order by name is the order of creation: f09999 sorts
        // before f10000, which makes the last path the one that spills into the second batch.
        const QString path = folder + QStringLiteral("/f%1").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        paths.append(path);
    }
    const QString text = MoveToTrashUsingFinderBashScript(paths).buildScript();
    // Splitting takes the closing text away from both documents, which is why the second is
    // expected to end with batchEnd below.
    const QStringList documents = text.split(finderEnd, Qt::SkipEmptyParts);
    ASSERT_EQ(documents.size(), 2);
    // Written as a number, not as batchSize, so that a change of the constant is noticed here.
    EXPECT_EQ(documents[0].count("set end of filesToDelete to posixFile\n"), 10000);
    EXPECT_EQ(documents[1].count("set end of filesToDelete to posixFile\n"), 1);
    EXPECT_TRUE(
        documents[1].startsWith(finderStart + "set filesToDelete to {}\n" + unlockLine(paths.last())));
    EXPECT_TRUE(documents[1].endsWith(batchEnd));
}

// Locked items are unlocked before they are deleted; a locked parent folder in a here-document
// of its own, before the deletion.
TEST_F(ScriptClassesTest, FinderScriptUnlocksLockedItemsAndFolders)
{
    if (!testsupport::isRoot())
        GTEST_SKIP() << "setting the immutable attribute needs root";
    const QString lockedFolder = tree.mkdir("locked");
    const QString inLocked = tree.file("locked/item");
    const QString locked = tree.file("open/locked");
    const QString plain = tree.file("open/plain");
    if (!testsupport::chattr("+i", locked))
        GTEST_SKIP() << "this file system has no immutable attribute";
    // Locked last: once the folder is immutable, no file can be created in it.
    ASSERT_TRUE(testsupport::chattr("+i", lockedFolder));
    const QString text = MoveToTrashUsingFinderBashScript({ plain, inLocked, locked }).buildScript();
    // Cleared before the text is compared, because immutable items would keep the temporary tree
    // from being removed.
    testsupport::chattr("-i", lockedFolder);
    testsupport::chattr("-i", locked);

    // These lines work on whatever posixFile was set to last, so they must directly follow the
    // unlockLine() of the same item.
    const QString lockLines = QStringLiteral("set fItem to item posixFile\nset locked of fItem to false\n");
    const QString deleteLine = QStringLiteral("set end of filesToDelete to posixFile\n");
    // The first here-document unlocks the folder and deletes nothing. The second lists the items
    // in path order: `locked/item` has no lock of its own and gets none of the lock lines,
    // `open/locked` gets them before it joins the list, and `open/plain` is simply added.
    EXPECT_EQ(text,
        finderStart + unlockLine(lockedFolder) + lockLines + finderEnd + finderStart
            + "set filesToDelete to {}\n" + unlockLine(inLocked) + deleteLine + unlockLine(locked) + lockLines
            + deleteLine + unlockLine(plain) + deleteLine + batchEnd + finderEnd);
}

TEST_F(ScriptClassesTest, SimpleTextsAreGolden)
{
    // Both flags are cleared on all paths, in two commands. Each path is followed by a space, the
    // last one too, so the literals end in one.
    EXPECT_EQ(UnlockSystemLockedFilesScript({ "/a b", "/c\"d" }).buildScript(),
        "sudo chflags noschg \"/a b\" \"/c\\\"d\" \nsudo chflags nouchg \"/a b\" \"/c\\\"d\" ");
    EXPECT_EQ(UnlockSystemLockedFilesScript({}).buildScript(), "sudo chflags noschg \nsudo chflags nouchg ");
    // `$x` is a path like any other: its dollar sign is escaped, so the shell opens a file of that
    // name and expands no variable.
    EXPECT_EQ(LaunchAppBashScript({ "/Apps/A b.app", "$x" }, LaunchAppBashScript::ArgumentsType::Paths)
                  .buildScript(),
        "open \"/Apps/A b.app\"\nopen \"\\$x\"\n");
    EXPECT_EQ(LaunchAppBashScript({ "Notes" }, LaunchAppBashScript::ArgumentsType::Names).buildScript(),
        "open -a \"Notes\"\n");
    EXPECT_EQ(LaunchAppBashScript({}, LaunchAppBashScript::ArgumentsType::Names).buildScript(), "");
    EXPECT_EQ(CustomBashScript::open("/a \"b\"")->buildScript(), "open \"/a \\\"b\\\"\"");
    EXPECT_EQ(CustomBashScript::waitSeconds("1.5")->buildScript(), "sleep 1.5");
    // The text goes into the command without quotes, so what is not a number is refused with a
    // null pointer, which a caller must check for before using the script.
    EXPECT_EQ(CustomBashScript::waitSeconds("1; rm -rf ~"), nullptr);
    EXPECT_EQ(CustomBashScript::waitSeconds(""), nullptr);
}

TEST_F(ScriptClassesTest, CompoundJoinsPartsUnderHeaders)
{
    CompoundBashScript compound;
    EXPECT_TRUE(compound.isEmpty());
    EXPECT_EQ(compound.buildScript(), "");
    compound.append(std::make_shared<TextScript>("echo one"));
    EXPECT_FALSE(compound.requireAdminPrivileges());
    // One part that asks for administrator rights makes the whole compound ask for them, whatever
    // the parts around it say.
    compound.append(std::make_shared<EmptyBashScript>(true, false));
    compound.append(std::make_shared<TextScript>("echo three"));
    EXPECT_TRUE(compound.requireAdminPrivileges());
    // Headers count from 1 and end in a space. Each part is closed with a line break, so that the
    // next header cannot end up on a part's last line.
    EXPECT_EQ(compound.buildScript(),
        "# script 1 \necho one\n# script 2 \n# empty script :)\n# script 3 \necho three\n");
    EXPECT_TRUE(compound.runsOnThisSystem());
    // A launch script without arguments has an empty text but still counts as one for another
    // system, and a single such part is enough to change the answer for the compound.
    compound.append(
        std::make_shared<LaunchAppBashScript>(QStringList {}, LaunchAppBashScript::ArgumentsType::Paths));
    EXPECT_FALSE(compound.runsOnThisSystem());
    compound.removeAll();
    EXPECT_TRUE(compound.isEmpty());
    EXPECT_FALSE(compound.requireAdminPrivileges());
}

// Built through a task, on the background queue, a part that must be built on the main queue
// is waited for there.
TEST_F(ScriptClassesTest, CompoundRunsAsOneTask)
{
    const QString out = tree.path("out");
    auto compound = std::make_shared<CompoundBashScript>();
    compound->append(std::make_shared<TextScript>(QStringLiteral("echo one >> \"%1\"").arg(out)));
    // The last argument is what forbids building this part in the background.
    compound->append(
        std::make_shared<TextScript>(QStringLiteral("echo two >> \"%1\"").arg(out), false, false));
    const BashTaskExecutionResult result = runTask(BashTaskFactory(compound), manager);
    EXPECT_TRUE(result.taskPerformed);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Both parts append to the same file, so its content shows that each ran once and in the order
    // of appending.
    EXPECT_EQ(file.readAll(), "one\ntwo\n");
}

TEST_F(ScriptClassesTest, ScriptsOfTheOtherSystemsToolsEndAsNotSupported)
{
    const QString item = tree.file("item");
    // These rest on osascript, chflags and open, which the system under test does not have.
    const std::shared_ptr<const BashScript> scripts[] = {
        std::make_shared<MoveToTrashUsingFinderBashScript>(QStringList { item }),
        std::make_shared<UnlockSystemLockedFilesScript>(QStringList { item }),
        std::make_shared<LaunchAppBashScript>(
            QStringList { item }, LaunchAppBashScript::ArgumentsType::Paths),
        CustomBashScript::open(item),
        CustomBashScript::openLoginItemsScript(),
    };
    for (const std::shared_ptr<const BashScript>& script : scripts) {
        const BashTaskExecutionResult result = runTask(BashTaskFactory(script), manager);
        EXPECT_FALSE(result.taskPerformed);
        // An assertion, not an expectation: the lines below reach into the optional and the list,
        // which must not be empty then.
        ASSERT_TRUE(result.errors.has_value());
        ASSERT_EQ(result.errors->size(), 1);
        EXPECT_EQ(result.errors->first().code, ENOTSUP);
        EXPECT_FALSE(result.errors->first().localizedDescription.isEmpty());
    }
    // The item is untouched, so the refusal came without a partial effect.
    EXPECT_TRUE(QFileInfo::exists(item));
}

TEST_F(ScriptClassesTest, CopyNeverOverwritesAndReportsFailures)
{
    // Both names hold a command substitution that the shell would carry out if they reached it
    // without proper quoting.
    const QString source = tree.file("-source \"$(touch x)\"", 3);
    const QString destination = tree.path("dest `id`");
    MoveFileUsingShellBashScript copy(QFile::encodeName(source), QFile::encodeName(destination));
    EXPECT_FALSE(copy.requireAdminPrivileges());
    BashTaskExecutionResult result
        = runTask(BashTaskFactory(std::make_shared<MoveFileUsingShellBashScript>(copy)), manager);
    EXPECT_TRUE(result.taskPerformed);
    EXPECT_FALSE(result.errors.has_value());
    EXPECT_EQ(QFileInfo(destination).size(), 3);
    EXPECT_TRUE(QFileInfo::exists(source));

    // Cut to one byte so that an overwrite by the three-byte source would show in the size.
    QFile(destination).resize(1);
    result = runTask(BashTaskFactory(std::make_shared<MoveFileUsingShellBashScript>(copy)), manager);
    ASSERT_TRUE(result.errors.has_value());
    EXPECT_EQ(result.errors->first().code, EEXIST);
    EXPECT_EQ(QFileInfo(destination).size(), 1) << "overwritten";

    result = runTask(BashTaskFactory(std::make_shared<MoveFileUsingShellBashScript>(
                         QFile::encodeName(tree.path("missing")), QFile::encodeName(tree.path("new")))),
        manager);
    ASSERT_TRUE(result.errors.has_value());
    // A copy that fails for a reason other than a taken destination is reported as a general
    // input/output error, here for a missing source.
    EXPECT_EQ(result.errors->first().code, EIO);
    // The two are the source and its first copy; the failed copy must not leave a file called
    // `new` either.
    EXPECT_EQ(QDir(tree.root()).entryList(QDir::Files).size(), 2) << "a side effect of a hostile name";
}

// Names that are not UTF-8 reach cp byte for byte, for a file and for a folder, and the staging
// folder of a file copy leaves nothing behind.
TEST_F(ScriptClassesTest, CopyKeepsNamesThatAreNotText)
{
    const QByteArray root = QFile::encodeName(tree.mkdir("bytes"));
    const QByteArray file = root + "/report\xFF.txt";
    const QByteArray folder = root + "/m\xE9moire";
    QFile(QFile::decodeName(root + "/plain")).open(QIODevice::WriteOnly);
    // Made with the system call on raw bytes, because a QString cannot hold a lone 0xFF and give
    // it back.
    ASSERT_EQ(::symlink("plain", file.constData()), 0) << "a link stands in for a file of that name";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    ASSERT_EQ(::symlink("inner", (folder + "/\xFE").constData()), 0);
    const QByteArray dest = QFile::encodeName(tree.mkdir("dest"));

    for (const QByteArray& source : { file, folder }) {
        // The slash is kept by mid(), so the target is the destination folder followed by, say,
        // `/report\xFF.txt`.
        const QByteArray target = dest + source.mid(source.lastIndexOf('/'));
        const BashTaskExecutionResult result = runTask(
            BashTaskFactory(std::make_shared<MoveFileUsingShellBashScript>(source, target)), manager);
        EXPECT_TRUE(result.taskPerformed);
        // The message is evaluated only when the check fails, that is, when there is an error to
        // describe.
        EXPECT_FALSE(result.errors.has_value()) << result.errors->first().localizedDescription.toStdString();
        struct stat info { };
        // lstat and not stat: the copied link points to `plain`, which does not exist beside it in
        // the destination, so following it would fail.
        EXPECT_EQ(::lstat(target.constData(), &info), 0) << target.toHex().toStdString();
    }
    struct stat inner { };
    // The odd name inside the folder must survive as well, not just the one passed to the script.
    EXPECT_EQ(::lstat((dest + "/m\xE9moire/\xFE").constData(), &inner), 0);
    // Listed by hand: QDir skips the names it cannot turn into text.
    int entries = 0;
    if (DIR* listing = ::opendir(dest.constData())) {
        while (const dirent* entry = ::readdir(listing))
            entries += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0;
        ::closedir(listing);
    }
    EXPECT_EQ(entries, 2) << "no staging folder is left";
    // QTemporaryDir cannot remove these names either.
    ::system(("rm -rf -- '" + root + "' '" + dest + "'").constData());
}

// A process of this test under a name no other process has.
struct NamedChild {
    testsupport::TempTree tree;
    // Four letters and eight digits, such as sapk00000042, stay within the 15 bytes Linux keeps of
    // a process name, so a search by name sees it whole.
    QString name = QStringLiteral("sapk%1").arg(
        QRandomGenerator::global()->bounded(100000000), 8, 10, QLatin1Char('0'));
    std::unique_ptr<ChildProcess> child;

    NamedChild()
    {
        const QString program = tree.path(name);
        // A copy of sleep under the new name, because a process is called after the file it was
        // started from.
        EXPECT_TRUE(QFile::copy("/bin/sleep", program));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        int error = 0;
        // The sleep ends by itself after 30 seconds, should nothing stop it.
        child = ChildProcess::start(program, { "30" }, "/dev/null", &error);
        EXPECT_NE(child, nullptr) << error;
    }
    ~NamedChild()
    {
        // Signalled only while it runs: once a process has ended and been waited for, its number
        // may belong to another one.
        if (child && child->isRunning())
            ::kill(child->processId(), SIGKILL);
    }
};

TEST_F(ScriptClassesTest, PkillStopsOnlyThisUsersProcessesWithTermFirst)
{
    NamedChild sleeper;
    ASSERT_NE(sleeper.child, nullptr);
    const QString pid = QString::number(sleeper.child->processId());
    // The new process may not carry its name from the first moment, so the search is repeated
    // until it finds exactly this one.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return PkillBashScript::withProcesses({ sleeper.name }).processPIDs() == QStringList { pid }; },
        5000));
    EXPECT_EQ(PkillBashScript::withProcesses({ "no-such-program" }).buildScript(), "kill -15 ");

    // One of the eight entries survives. 1 is init, while 0 and -1 make kill signal a whole
    // process group or everything it may reach. The others are not plain decimal numbers: a space,
    // a substitution, leading zeros and an empty text.
    const PkillBashScript byIds
        = PkillBashScript::withPIDs({ pid, "1", "0", "-1", "12 13", "$(id)", "007", "" });
    EXPECT_EQ(byIds.processPIDs(), QStringList { pid });
    EXPECT_FALSE(byIds.requireAdminPrivileges());
    // After the polite signal the script polls with kill -0, which tests for the process without
    // signalling it, up to 30 times with 0.1 seconds between: about three seconds. It leaves as
    // soon as the process is gone, so the final kill -9 meets only one that ignored the first
    // signal.
    EXPECT_EQ(byIds.buildScript(),
        "kill -15 " + pid + " \nfor step in $(seq 30); do\n    kill -0 " + pid + " 2>/dev/null || exit 0\n"
            + "    sleep 0.1\ndone\nkill -9 " + pid + " 2>/dev/null\n");

    const BashTaskExecutionResult result
        = runTask(BashTaskFactory(std::make_shared<PkillBashScript>(byIds)), manager);
    EXPECT_TRUE(result.taskPerformed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sleeper.child->isRunning(); }, 5000));
    // The signal number below has a meaning only if a signal ended the process. It must be
    // SIGTERM; SIGKILL would mean that the first step had no effect.
    EXPECT_TRUE(WIFSIGNALED(sleeper.child->waitStatus()));
    EXPECT_EQ(WTERMSIG(sleeper.child->waitStatus()), SIGTERM);
}

// Caller text runs as the user even when the caller asks for administrator rights.
TEST_F(ScriptClassesTest, CustomScriptsRunCallerTextAsTheUser)
{
    EXPECT_EQ(CustomBashScript("", true).buildScript(), "");
    // The text passes through unchanged, with its carriage return and its quotes.
    EXPECT_EQ(CustomBashScript("a\r\n\"b\"", false).buildScript(), "a\r\n\"b\"");
    EXPECT_FALSE(CustomBashScript("x", true).requireAdminPrivileges());

    auto elevator = std::make_shared<FakeElevator>();
    // Set on the shared manager, because the static helpers below take no manager and run their
    // tasks there.
    BashTasksManager::shared()->setElevator(elevator);
    const QString out = tree.path("uid");
    // Empty until the callback runs, which keeps "not yet answered" apart from "answered with
    // false".
    std::optional<bool> performed;
    CustomBashScript::changeLaunchAgentByCode(
        QStringLiteral("id -u > \"%1\"").arg(out), true, [&](bool ok) { performed = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return performed.has_value(); }, 10000));
    EXPECT_TRUE(*performed);
    // The request for rights never reached the elevator, and the user number written by the script
    // confirms that it ran as the test's own user.
    EXPECT_TRUE(elevator->invocations().empty());
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed().toLongLong(), qint64(::geteuid()));

    std::optional<bool> changed;
    // The first argument is shell text: the command `true`, which just succeeds.
    CustomBashScript::changeLoginItemsByCode("true", [&](bool ok) { changed = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.has_value(); }, 10000));
    EXPECT_TRUE(*changed);
    // The shared manager outlives this test, so the fake must not stay on it for the tests that
    // follow.
    BashTasksManager::shared()->setElevator(nullptr);
    ASSERT_TRUE(waitForIdle(*BashTasksManager::shared()));
}

TEST_F(ScriptClassesTest, LoginItemOperationsReportThatTheyAreNotSupported)
{
    std::optional<bool> success;
    std::optional<BashTaskError> error;
    CustomBashScript::removeUserLoginItemWithName("Item", [&](bool ok, std::optional<BashTaskError> first) {
        success = ok;
        error = first;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.has_value(); }, 10000));
    EXPECT_FALSE(*success);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code, ENOTSUP);

    // The callback may be empty; the task still runs and its result goes nowhere.
    CustomBashScript::removeUserLoginItemWithName("Item", {});
    bool shown = false;
    // This completion carries no success flag and must come even though the script behind it
    // cannot run here, or a caller would wait for good.
    CustomBashScript::openLoginItemsInSystemPreferencesWithCompletion([&] { shown = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }, 10000));
    std::optional<bool> synchronized;
    CustomBashScript::runBashTaskToSynchronizeDockDefaultsUsingPlistAtPath(
        "/x.plist", [&](bool ok) { synchronized = ok; });
    // Gives no sign of its end, so the wait for an idle manager below covers it.
    CustomBashScript::runKillAllPreferences();
    ASSERT_TRUE(QTest::qWaitFor([&] { return synchronized.has_value(); }, 10000));
    EXPECT_FALSE(*synchronized);
    ASSERT_TRUE(waitForIdle(*BashTasksManager::shared()));

    bool preloaded = false;
    CustomBashScript::preloadPreferencesLoginItemsWithCompletion([&] { preloaded = true; });
    // Checked without waiting: this completion is called before the function returns.
    EXPECT_TRUE(preloaded);
    CustomBashScript::preloadPreferencesLoginItemsWithCompletion({});
}

} // namespace
