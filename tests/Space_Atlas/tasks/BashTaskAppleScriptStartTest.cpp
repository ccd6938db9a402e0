/*
 * Tests how a script started through BashTaskAppleScriptStart is polled, timed out and reported,
 * and how AppleScriptsManager2 builds and handles the arguments of a separate task. In the fixture
 * tests a script is a real process in real time, while polling runs on a scheduler the test
 * advances by hand. They therefore wait for pending() to reach 1 before advancing the clock, then
 * wait with qWaitFor so that results can reach the main thread.
 */
#include "Space_Atlas/tasks/BashTaskAppleScriptStart.h"
#include "ManualTaskScheduler.h"
#include "Space_Atlas/tasks/AppleScript.h"
#include "Space_Atlas/tasks/AppleScriptsManager2.h"
#include "Space_Atlas/tasks/ScriptExecutionParameters.h"
#include "TaskFixture.h"
#include "support/TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <atomic>

namespace {

class BashTaskAppleScriptStartTest : public ::testing::Test {
protected:
    ManualTaskScheduler scheduler;
    // Members are initialised in the order they are declared, so the scheduler must stand above
    // the manager that is built with it.
    std::shared_ptr<BashTasksManager> manager = std::make_shared<BashTasksManager>(scheduler);
    std::shared_ptr<TaskRecord> record = std::make_shared<TaskRecord>();
    testsupport::TempTree tree;

    // Moves the clock on by poll intervals until `done`, letting the main thread work between.
    bool pollUntil(const std::function<bool()>& done)
    {
        // qWaitFor calls the lambda again and again and handles events between calls, so each
        // check first moves the clock by one interval. The 10000 limits real milliseconds, not the
        // scheduler's.
        return QTest::qWaitFor(
            [&] {
                scheduler.advance(BashTaskAppleScriptStart::pollIntervalMilliseconds);
                return done();
            },
            10000);
    }
};

// The script runs until the test creates the file it waits for.
QString scriptWaitingFor(const QString& releasePath, const QString& afterwards = {})
{
    // The path is quoted for the shell, so it may hold blanks. With no second argument the script
    // ends right after the loop.
    return QStringLiteral("while [ ! -e \"%1\" ]; do sleep 0.02; done\n%2").arg(releasePath, afterwards);
}

TEST_F(BashTaskAppleScriptStartTest, TimeOutReportsOnceAndTheFolderStaysUntilTheScriptExits)
{
    const QString release = tree.path("release");
    BashTaskFactory factory(std::make_shared<TextScript>(scriptWaitingFor(release, "echo VLERROR;1;4")));
    factory.timeout = 10.0;
    const std::shared_ptr<BashTask> task = startRecorded(factory, manager, record);
    // The time-out counts from the process's start: the first poll is due then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheduler.pending() == 1; }, 10000));
    // The time-out of 10.0 seconds is 10000 on this clock. A poll at exactly that moment must not
    // report; the next one, an interval later, does.
    scheduler.advance(10000);
    QTest::qWait(1);
    EXPECT_TRUE(record->results.isEmpty()) << "reported at exactly the time-out";

    scheduler.advance(BashTaskAppleScriptStart::pollIntervalMilliseconds);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !record->results.isEmpty(); }, 5000));
    EXPECT_TRUE(record->results.first().taskPerformed);
    EXPECT_TRUE(record->results.first().timedOut);
    EXPECT_FALSE(record->results.first().errors.has_value());

    // The process still runs: polling goes on and the folder stays.
    scheduler.advance(5000);
    const QString folder = task->shellScriptFolderURL();
    EXPECT_TRUE(QFileInfo::exists(folder + "/script.sh"));
    EXPECT_EQ(manager->runningTaskCount(), 1u);

    // Opening for writing creates the file, which ends the script's loop; the temporary QFile
    // closes at the end of the statement.
    QFile(release).open(QIODevice::WriteOnly);
    ASSERT_TRUE(pollUntil([&] { return manager->runningTaskCount() == 0; }));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Gives a second report time to arrive: the exit after the time-out must not add another
    // result.
    QTest::qWait(1);
    EXPECT_EQ(record->results.size(), 1);
}

// Its exit status plays no part: the script ran to its end.
TEST_F(BashTaskAppleScriptStartTest, ScriptThatEndsWithinItsTimeOutWasPerformed)
{
    BashTaskFactory factory(std::make_shared<TextScript>("exit 3"));
    factory.timeout = 10.0;
    startRecorded(factory, manager, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheduler.pending() == 1; }, 10000));
    ASSERT_TRUE(pollUntil([&] { return manager->runningTaskCount() == 0 && !record->results.isEmpty(); }));
    QTest::qWait(1);
    ASSERT_EQ(record->results.size(), 1);
    EXPECT_TRUE(record->results.first().taskPerformed);
    EXPECT_FALSE(record->results.first().timedOut);
}

// A script the handler cannot start ends at once, without polling: not performed, and with
// whatever its output file holds.
TEST_F(BashTaskAppleScriptStartTest, HandlerFailureEndsTheTaskAtOnce)
{
    const QString output = tree.path("unwritable/output.txt");
    // The start is driven without a task, so the test supplies the result handler and the
    // completion itself. Both capture locals by reference, which must live until they have run.
    BashTaskAppleScriptStart start(manager);
    ScriptExecutionParameters parameters;
    parameters.scriptPath = tree.file("script.sh");
    parameters.outputPath = output;
    BashTaskStartInvocation invocation(parameters);
    invocation.timeout = 1.0;
    std::vector<BashTaskExecutionResult> results;
    std::atomic<bool> completed = false;
    invocation.resultHandler = [&](const BashTaskExecutionResult& result) { results.push_back(result); };
    invocation.executionCompletion = [&] { completed = true; };
    start.startWithInvocation(std::move(invocation));

    ASSERT_TRUE(QTest::qWaitFor([&] { return scheduler.pending() == 1; }, 10000));
    // Runs only what is due now. No time passes, so the result can't come from the 1.0 second
    // time-out.
    scheduler.advance(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
    EXPECT_TRUE(completed);
    EXPECT_EQ(scheduler.pending(), 0u) << "polled for a process that never started";
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results.front().taskPerformed);
    EXPECT_FALSE(results.front().timedOut);
    EXPECT_FALSE(results.front().errors.has_value());
}

TEST(AppleScriptsManager2, SeparateTaskArgumentsCarryThePromptAlways)
{
    ScriptExecutionParameters parameters;
    parameters.scriptPath = "/tmp/a b/script.sh";
    parameters.outputPath = "/tmp/a b/output.txt";
    // The order is fixed: script path, rights marker, prompt, output path. The marker is empty for
    // the user's own rights and adm for administrator rights, and the prompt is the same in both
    // cases.
    const QStringList user = AppleScriptsManager2::separateTaskArguments(parameters);
    ASSERT_EQ(user.size(), 4);
    EXPECT_EQ(user[0], parameters.scriptPath);
    EXPECT_EQ(user[1], "");
    EXPECT_TRUE(user[2].endsWith(" wants to make changes.")) << user[2].toStdString();
    EXPECT_GT(user[2].size(), QStringLiteral(" wants to make changes.").size());
    EXPECT_EQ(user[3], parameters.outputPath);

    parameters.useAdminPrivileges = true;
    const QStringList admin = AppleScriptsManager2::separateTaskArguments(parameters);
    EXPECT_EQ(admin[1], "adm");
    EXPECT_EQ(admin[2], user[2]);
}

// The in-process handler starts nothing with administrator rights.
TEST(AppleScriptsManager2, HandlerRefusesAdministratorRights)
{
    testsupport::TempTree tree;
    const QString marker = tree.path("ran");
    const QString script = tree.file("script.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("touch \"%1\"").arg(marker).toUtf8());
    file.close();
    std::optional<bool> success;
    AppleScriptsManager2::shared().executeScript(AppleScript::separateTask(),
        { script, "adm", "prompt", tree.path("output") }, [&](bool ok, std::shared_ptr<ChildProcess> child) {
            success = ok;
            EXPECT_EQ(child, nullptr);
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.has_value(); }, 5000));
    EXPECT_FALSE(*success);
    // The script would create this file, so its absence shows that nothing ran.
    EXPECT_FALSE(QFileInfo::exists(marker));
}

} // namespace
