/*
 * Runs whole tasks from factory to completion and checks the script's effects, the reported result
 * and the task's temporary folder. A BashTaskFactory turns a script into a BashTask, the manager
 * or another listener starts it, and the result goes to the completion, which stores it in the
 * shared record. The scripts leave marker files in a separate temporary tree, because the task's
 * own folder is removed at the end. In one test administrator scripts go to a fake elevator, and
 * the test itself reports their end. Work finishes asynchronously, so each test that starts a task
 * waits before it checks the outcome.
 */
#include "Space_Atlas/tasks/BashTaskAppleScriptStart.h"
#include "Space_Atlas/tasks/BashTaskListener.h"
#include "Space_Atlas/tasks/BashTaskSudoShellStart.h"
#include "Space_Atlas/tasks/EmptyBashScript.h"
#include "TaskFixture.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

class BashTaskTest : public ::testing::Test {
protected:
    std::shared_ptr<BashTasksManager> manager = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
    std::shared_ptr<TaskRecord> record = std::make_shared<TaskRecord>();
};

// Counts the listener's calls, so a second start shows.
class CountingListener : public BashTaskListener {
public:
    void taskDidStart(const std::shared_ptr<BashTask>&) override { ++started; }
    void taskDidFinish(const std::shared_ptr<BashTask>&) override { ++finished; }
    int started = 0;
    int finished = 0;
};

TEST_F(BashTaskTest, RunsTheScriptAsTheUserAndRemovesItsFolder)
{
    testsupport::TempTree tree;
    const QString marker = tree.path("ran");
    // The script records the path it runs under, then writes an error block whose message comes
    // from standard error between two lines of standard output. The message is found only if both
    // streams end up in one output in the order written. QString::arg replaces %1 and leaves %s
    // for printf.
    BashTaskFactory factory(std::make_shared<TextScript>(
        QStringLiteral("printf '%s' \"$0\" > \"%1\"\necho 'VLERROR;1;12'\necho broken >&2\necho VLERROREND\n")
            .arg(marker)));
    const std::shared_ptr<BashTask> task = startRecorded(factory, manager, record);
    ASSERT_TRUE(waitForIdle(*manager));
    // The result is awaited on its own, so the test does not rely on the completion having run
    // once the manager is idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !record->results.isEmpty(); }, 5000));

    ASSERT_EQ(record->results.size(), 1);
    const BashTaskExecutionResult& result = record->results.first();
    EXPECT_TRUE(result.taskPerformed);
    EXPECT_FALSE(result.timedOut);
    // Standard error reaches the output too.
    ASSERT_TRUE(result.errors.has_value());
    ASSERT_EQ(result.errors->size(), 1);
    EXPECT_EQ(result.errors->first().code, 12);
    EXPECT_EQ(result.errors->first().localizedDescription, "broken");

    QFile ran(marker);
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    const QString folder = task->shellScriptFolderURL();
    // The marker holds $0, so this shows that the script file was run from the task's folder.
    EXPECT_EQ(QString::fromUtf8(ran.readAll()), folder + "/script.sh");
    EXPECT_TRUE(folder.startsWith(qEnvironmentVariable("TMPDIR") + '/'));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(BashTaskTest, TaskFolderIsPrivate)
{
    testsupport::TempTree tree;
    const QString mode = tree.path("mode");
    // The script asks for the mode of its own folder while it runs, since the folder is gone
    // afterwards.
    BashTaskFactory factory(std::make_shared<TextScript>(
        QStringLiteral("stat -c '%a' \"$(dirname \"$0\")\" > \"%1\"").arg(mode)));
    startRecorded(factory, manager, record);
    ASSERT_TRUE(waitForIdle(*manager));
    QFile file(mode);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read, write and search for the owner, nothing for group or others; trimmed() drops the
    // newline of stat.
    EXPECT_EQ(file.readAll().trimmed(), "700");
}

TEST_F(BashTaskTest, StartingTwiceRunsOnce)
{
    testsupport::TempTree tree;
    const QString counter = tree.path("count");
    // The script appends with >>, so a second run would leave a second line in the file.
    BashTaskFactory factory(std::make_shared<TextScript>(QStringLiteral("echo run >> \"%1\"").arg(counter)));
    factory.completion = [this](const BashTaskExecutionResult& result) { record->results.append(result); };
    const std::shared_ptr<BashTask> task = factory.makeTask(manager);
    auto listener = std::make_shared<CountingListener>();
    task->startWithListener(listener);
    task->startWithListener(listener);
    // A different listener must not restart the task either.
    task->startWithListener(manager);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener->finished == 1; }, 10000));
    QTest::qWait(0);

    EXPECT_EQ(listener->started, 1);
    EXPECT_EQ(record->results.size(), 1);
    QFile file(counter);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "run\n");
}

TEST_F(BashTaskTest, FolderThatCannotBeMadeGivesOneCompletionWithOneError)
{
    testsupport::TempTree tree;
    const QByteArray savedTemp = qgetenv("TMPDIR");
    // The task's folder is made below TMPDIR, so a missing parent makes that step fail with
    // ENOENT.
    qputenv("TMPDIR", QFile::encodeName(tree.path("missing")));
    auto listener = std::make_shared<CountingListener>();
    BashTaskFactory factory(std::make_shared<EmptyBashScript>(false, true));
    factory.completion = [this](const BashTaskExecutionResult& result) { record->results.append(result); };
    const std::shared_ptr<BashTask> task = factory.makeTask(manager);
    task->startWithListener(listener);
    const bool finished = QTest::qWaitFor([&] { return listener->finished == 1; }, 10000);
    // The variable belongs to the whole process. It is put back before the assertion, because a
    // failed ASSERT_TRUE returns at once and would leave the wrong folder to later tests.
    qputenv("TMPDIR", savedTemp);
    ASSERT_TRUE(finished);
    QTest::qWait(0);

    // A task that fails before its script runs still tells the listener of one start and one
    // finish, so a listener that counts running tasks stays balanced.
    EXPECT_EQ(listener->started, 1);
    ASSERT_EQ(record->results.size(), 1);
    const BashTaskExecutionResult& result = record->results.first();
    EXPECT_FALSE(result.taskPerformed);
    EXPECT_FALSE(result.timedOut);
    ASSERT_TRUE(result.errors.has_value());
    ASSERT_EQ(result.errors->size(), 1);
    EXPECT_EQ(result.errors->first().domain, "posix");
    EXPECT_EQ(result.errors->first().code, ENOENT);
    EXPECT_TRUE(task->shellScriptFolderURL().isEmpty());
}

TEST_F(BashTaskTest, TaskWithoutCompletionStillRunsAndCleansUp)
{
    testsupport::TempTree tree;
    const QString marker = tree.path("ran");
    BashTaskFactory factory(
        std::make_shared<TextScript>(QStringLiteral("touch \"%1\"").arg(marker), false, false));
    const std::shared_ptr<BashTask> task = factory.makeTask(manager);
    manager->startTask(task);
    ASSERT_TRUE(waitForIdle(*manager));
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_FALSE(QFileInfo::exists(task->shellScriptFolderURL()));
}

TEST_F(BashTaskTest, EmptyScriptIsOneCommentLine)
{
    // The first argument is the need for administrator rights, the second whether the script may
    // be built in the background.
    EmptyBashScript script(true, false);
    EXPECT_EQ(script.buildScript(), "# empty script :)");
    EXPECT_TRUE(script.requireAdminPrivileges());
    EXPECT_FALSE(script.allowBackgroundBuild());

    startRecorded(BashTaskFactory(std::make_shared<EmptyBashScript>(false, false)), manager, record);
    ASSERT_TRUE(waitForIdle(*manager));
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->results.size() == 1; }, 5000));
    EXPECT_TRUE(record->results.first().taskPerformed);
    EXPECT_FALSE(record->results.first().errors.has_value());
}

TEST_F(BashTaskTest, ManyTasksRunAtOnceEachInItsOwnFolder)
{
    testsupport::TempTree tree;
    std::vector<std::shared_ptr<BashTask>> tasks;
    // All six are started before any is awaited, so they can overlap. Each script writes its
    // folder to a file named after its index, which ties it to the task at that index.
    for (int i = 0; i < 6; ++i) {
        BashTaskFactory factory(std::make_shared<TextScript>(
            QStringLiteral("dirname \"$0\" > \"%1\"").arg(tree.path(QString::number(i)))));
        tasks.push_back(startRecorded(factory, manager, record));
    }
    ASSERT_TRUE(waitForIdle(*manager));
    QStringList folders;
    for (int i = 0; i < 6; ++i) {
        QFile file(tree.path(QString::number(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        folders.append(QString::fromUtf8(file.readAll().trimmed()));
        EXPECT_EQ(folders.last(), tasks[std::size_t(i)]->shellScriptFolderURL());
    }
    folders.removeDuplicates();
    EXPECT_EQ(folders.size(), 6);
}

struct RouteCase {
    const char* name;
    bool admin;
    bool forced;
    bool sudoShell;
};

TEST_F(BashTaskTest, AdministratorScriptsGoToTheElevatorsQueueUnlessForced)
{
    const RouteCase cases[] = {
        { "user script", false, false, false },
        { "user script, forced", false, true, false },
        { "administrator script", true, false, true },
        { "administrator script, forced", true, true, false },
    };
    // The rule behind the table: sudoShell is true only for an administrator script that is not
    // forced. The factory's answer and the type of the behaviour it builds are checked separately,
    // so they can't drift apart. The casts work on pointers, which give null for another type
    // instead of throwing.
    for (const RouteCase& c : cases) {
        BashTaskFactory factory(std::make_shared<EmptyBashScript>(c.admin, true));
        factory.forceAppleScriptStart = c.forced;
        EXPECT_EQ(factory.usesSudoShellStart(), c.sudoShell) << c.name;
        const std::shared_ptr<BashTask> task = factory.makeTask(manager);
        EXPECT_EQ(dynamic_cast<const BashTaskSudoShellStart*>(&task->behaviour()) != nullptr, c.sudoShell)
            << c.name;
        EXPECT_EQ(dynamic_cast<const BashTaskAppleScriptStart*>(&task->behaviour()) != nullptr, !c.sudoShell)
            << c.name;
    }
}

// Both starts hand administrator scripts to the elevator with the task's script and paths; the
// task ends when the elevator reports, and only then is its folder removed.
TEST_F(BashTaskTest, ElevatorRunsAdministratorScriptsFromEitherStart)
{
    auto elevator = std::make_shared<FakeElevator>();
    manager->setElevator(elevator);
    for (const bool forced : { false, true }) {
        auto script = std::make_shared<EmptyBashScript>(true, true);
        BashTaskFactory factory(script);
        factory.forceAppleScriptStart = forced;
        factory.timeout = 3.0;
        // A fresh record for each round lets the size be compared with 1 both times. The elevator
        // is kept, so its invocations grow to 1 and then 2.
        record = std::make_shared<TaskRecord>();
        const std::shared_ptr<BashTask> task = startRecorded(factory, manager, record);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return elevator->invocations().size() == (forced ? 2u : 1u); }, 5000));

        const BashTaskStartInvocation invocation = elevator->invocations().back();
        const QString folder = task->shellScriptFolderURL();
        EXPECT_EQ(invocation.parameters.scriptPath, folder + "/script.sh");
        EXPECT_EQ(invocation.parameters.outputPath, folder + "/output.txt");
        EXPECT_TRUE(invocation.parameters.useAdminPrivileges);
        EXPECT_EQ(invocation.script, script);
        EXPECT_EQ(invocation.timeout, std::optional<double>(3.0));
        // Until finish() is called the script must still exist and the task must still count as
        // running.
        EXPECT_TRUE(QFileInfo::exists(invocation.parameters.scriptPath));
        EXPECT_EQ(manager->runningTaskCount(), 1u);

        invocation.finish({ true, false, std::nullopt });
        ASSERT_TRUE(waitForIdle(*manager));
        ASSERT_TRUE(QTest::qWaitFor([&] { return record->results.size() == 1; }, 5000));
        EXPECT_TRUE(record->results.first().taskPerformed);
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

TEST_F(BashTaskTest, AdministratorScriptWithoutElevatorFailsWithAnError)
{
    // No elevator is set, so the script can't run. The task must still end and report EPERM with a
    // message rather than wait for ever.
    startRecorded(BashTaskFactory(std::make_shared<EmptyBashScript>(true, true)), manager, record);
    ASSERT_TRUE(waitForIdle(*manager));
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->results.size() == 1; }, 5000));
    const BashTaskExecutionResult& result = record->results.first();
    EXPECT_FALSE(result.taskPerformed);
    ASSERT_TRUE(result.errors.has_value());
    ASSERT_EQ(result.errors->size(), 1);
    EXPECT_EQ(result.errors->first().code, EPERM);
    EXPECT_FALSE(result.errors->first().localizedDescription.isEmpty());
}

} // namespace
