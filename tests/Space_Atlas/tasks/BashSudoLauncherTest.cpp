/*
 * Real helper processes are started by a BashSudoLauncher and move files into the trash of a
 * temporary home. A substitute starter sets up each process, counts the starts and can put a shell
 * command in the helper's place to act out a refusal, a hang or an idle exit. Answers arrive
 * through callbacks while the event loop runs, so the tests wait for them with a time limit. The
 * number of starts tells whether a task reused the running helper or needed a new one. Without
 * root the tests are skipped.
 */
#include "Space_Atlas/tasks/BashSudoLauncher.h"
#include "RootHelperRunner.h"
#include "Space_Atlas/tasks/BashTaskStartInvocation.h"
#include "Space_Atlas/tasks/EmptyBashScript.h"
#include "Space_Atlas/tasks/MoveToTrashUsingShellBashScript.h"
#include "Space_Atlas/tasks/RootHelperStarter.h"
#include "platform/posix/RootHelperStatus.h"
#include "support/TempTree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::TempTree;

namespace {

// Starts the helper directly for root, the user the tests' program runs as (the helper serves
// only a connection its caller made), as CI has no pkexec; a test can queue other programs for
// the next starts (a refusal, a helper that never answers).
class DirectRootHelperStarter : public RootHelperStarter {
public:
    explicit DirectRootHelperStarter(QString trashHome)
        : m_trashHome(std::move(trashHome))
    {
    }

    // Only configures the process; starting it is left to the launcher.
    void prepare(QProcess& process) override
    {
        ++starts;
        last = &process;
        process.setProcessEnvironment(RootHelperRunner::environment(m_trashHome, true, 0));
        // Each queued command serves one start and is then removed, so the start after it gets the
        // real helper again.
        if (!nextPrograms.empty()) {
            process.setProgram(QStringLiteral("/bin/sh"));
            process.setArguments({ QStringLiteral("-c"), nextPrograms.front() });
            nextPrograms.pop_front();
            return;
        }
        process.setProgram(RootHelperRunner::helperPath());
    }

    int starts = 0;
    // Becomes null when the process object is deleted, so tests check it before use.
    QPointer<QProcess> last;
    // Shell commands to run instead of the helper at the next starts.
    std::deque<QString> nextPrograms;

private:
    QString m_trashHome;
};

// The callbacks append to both lists together, so equal indexes belong to the same task, in order
// of completion.
struct Completed {
    QStringList order;
    QList<RootHelperAnswer> answers;
};

class BashSudoLauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp at once and the test body does not run, so starter and launcher
        // may stay null.
        if (!testsupport::isRoot())
            GTEST_SKIP() << "the root helper runs as root";
        home = tree.mkdir(QStringLiteral("home"));
        // The directory was made by root, but the trash belongs to the test user, who must own the
        // home it lies in.
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), RootHelperRunner::testUid,
                      RootHelperRunner::testUid),
            0);
        auto owned = std::make_unique<DirectRootHelperStarter>(home);
        // Taken before ownership moves to the launcher. The pointer is valid only as long as that
        // launcher exists.
        starter = owned.get();
        launcher = std::make_unique<BashSudoLauncher>(std::move(owned));
    }

    void trash(const QString& name, const QString& path)
    {
        // Paths travel as bytes in the file system's encoding, since a file name on Linux need not
        // be valid text.
        launcher->enqueueRequest(
            { RootHelperRequest::trashVerb(), { QFile::encodeName(path) } }, [this, name](const RootHelperAnswer& answer) {
                completed.order.append(name);
                completed.answers.append(answer);
            });
    }
    bool waitForCompletions(int count)
    {
        // Runs the event loop for up to ten seconds, without which no process output would arrive.
        // False means the time ran out.
        return QTest::qWaitFor([&] { return completed.answers.size() >= count; }, 10000);
    }
    QString trashed(const QString& name) const
    {
        // Follows the desktop trash layout, where the items themselves lie in "files".
        return home + QStringLiteral("/.local/share/Trash/files/") + name;
    }

    TempTree tree;
    QString home;
    DirectRootHelperStarter* starter = nullptr;
    std::unique_ptr<BashSudoLauncher> launcher;
    Completed completed;
};

TEST_F(BashSudoLauncherTest, TasksRunInOrderEachAfterThePreviousCompletion)
{
    const QString first = tree.file(QStringLiteral("first"), 1);
    const QString second = tree.file(QStringLiteral("second"), 1);
    bool secondStillInPlace = false;
    // Written out instead of calling trash(), because the check has to happen inside the
    // completion.
    launcher->enqueueRequest(
        { RootHelperRequest::trashVerb(), { QFile::encodeName(first) } }, [&](const RootHelperAnswer& answer) {
            completed.order.append(QStringLiteral("first"));
            completed.answers.append(answer);
            // The second request goes out only after this completion has returned.
            secondStillInPlace = QFile::exists(second);
        });
    trash(QStringLiteral("second"), second);
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_EQ(completed.order, QStringList({ QStringLiteral("first"), QStringLiteral("second") }));
    EXPECT_TRUE(secondStillInPlace);
    for (const RootHelperAnswer& answer : completed.answers) {
        EXPECT_TRUE(answer.performed);
        // One code per path, with 0 for success.
        EXPECT_EQ(answer.errors, QList<int>({ 0 }));
    }
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("first"))));
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("second"))));
    EXPECT_EQ(starter->starts, 1) << "one helper, one prompt, for both tasks";
    EXPECT_TRUE(launcher->isStarted());
}

TEST_F(BashSudoLauncherTest, ARefusedPromptFailsTheRunningAndQueuedTasksAndTheNextTaskAsksAgain)
{
    // pkexec ends with 126 when the user dismisses the prompt and with 127 when authorization
    // fails; both have to count as a refusal.
    for (const int status : { 126, 127 }) {
        // Both rounds run in one fixture, so the record and the count start afresh, and the file
        // names carry the status to keep the rounds apart.
        completed = {};
        starter->starts = 0;
        starter->nextPrograms.push_back(QStringLiteral("exit %1").arg(status));
        const QString one = tree.file(QStringLiteral("one-%1").arg(status), 1);
        trash(QStringLiteral("one"), one);
        trash(QStringLiteral("two"), tree.file(QStringLiteral("two-%1").arg(status), 1));
        ASSERT_TRUE(waitForCompletions(2)) << status;
        EXPECT_FALSE(completed.answers[0].performed);
        EXPECT_FALSE(completed.answers[1].performed);
        // Both tasks must be answered, but which one first is left open.
        EXPECT_TRUE(completed.order.contains(QStringLiteral("one"))
            && completed.order.contains(QStringLiteral("two")));
        EXPECT_FALSE(launcher->isStarted());
        // A refused task must leave its item alone; the third task then uses the same file.
        EXPECT_TRUE(QFile::exists(one));

        trash(QStringLiteral("three"), one);
        ASSERT_TRUE(waitForCompletions(3));
        EXPECT_TRUE(completed.answers[2].performed);
        // One start for the refusal and one for the real helper.
        EXPECT_EQ(starter->starts, 2) << "the next task prompts again";
        EXPECT_FALSE(QFile::exists(one));
        // The helper started for the third task is still running and would serve the next round,
        // so its queued exit would never be used. A new launcher starts without one, and the
        // starter pointer has to follow because the old starter goes with the old launcher.
        launcher->stop();
        auto owned = std::make_unique<DirectRootHelperStarter>(home);
        starter = owned.get();
        launcher = std::make_unique<BashSudoLauncher>(std::move(owned));
    }
}

TEST_F(BashSudoLauncherTest, AHelperKilledMidTaskFailsLikeARefusalAndTheNextTaskRestartsIt)
{
    // A helper that takes the request and never answers, until it is killed.
    starter->nextPrograms.push_back(QStringLiteral("exec cat > /dev/null"));
    const QString item = tree.file(QStringLiteral("item"), 1);
    trash(QStringLiteral("running"), item);
    trash(QStringLiteral("queued"), item);
    // The starter records the process before it runs, while its id is still 0. Waiting matters
    // because kill with id 0 signals the test's own process group.
    ASSERT_TRUE(QTest::qWaitFor([&] { return starter->last && starter->last->processId() > 0; }, 10000));
    // exec let cat take the shell's place under the same process id, so the signal hits the
    // process that holds the connection.
    ASSERT_EQ(::kill(pid_t(starter->last->processId()), SIGKILL), 0);
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_FALSE(completed.answers[0].performed);
    EXPECT_FALSE(completed.answers[1].performed);
    EXPECT_FALSE(launcher->isStarted());

    // The item of the two failed tasks is still in place and can be trashed now.
    trash(QStringLiteral("next"), item);
    ASSERT_TRUE(waitForCompletions(3));
    EXPECT_TRUE(completed.answers[2].performed);
    EXPECT_EQ(starter->starts, 2);
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("item"))));
}

TEST_F(BashSudoLauncherTest, StoppingReapsTheHelperWithinASecond)
{
    trash(QStringLiteral("one"), tree.file(QStringLiteral("one"), 1));
    ASSERT_TRUE(waitForCompletions(1));
    ASSERT_TRUE(starter->last);
    // Read before stopping, because QProcess reports 0 once the process has ended.
    const pid_t pid = pid_t(starter->last->processId());
    ASSERT_GT(pid, 0);
    QElapsedTimer timer;
    timer.start();
    launcher->stop();
    EXPECT_LT(timer.elapsed(), 1000);
    // Reaped, not a zombie: the process id no longer exists.
    EXPECT_EQ(::kill(pid, 0), -1);
    // kill with signal 0 only checks that the process exists, and it would still succeed for a
    // zombie.
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(BashSudoLauncherTest, ScriptsRunAsTheirRequestsWithOneErrorPerFailedPath)
{
    const QString item = tree.file(QStringLiteral("item"), 1);
    const QString missing = tree.path(QStringLiteral("missing"));
    // The item is listed twice, and its second mention must not count as an error although the
    // file has moved by then. Of three paths only the missing one is reported.
    auto script
        = std::make_shared<MoveToTrashUsingShellBashScript>(
            QByteArrayList { QFile::encodeName(item), QFile::encodeName(missing), QFile::encodeName(item) },
            QFile::encodeName(home));
    std::optional<BashTaskExecutionResult> result;
    bool ended = false;
    BashTaskStartInvocation invocation { ScriptExecutionParameters {} };
    invocation.script = script;
    invocation.resultHandler = [&](const BashTaskExecutionResult& value) { result = value; };
    // Becomes true only if the result came first, so this also checks that the result handler runs
    // before the completion.
    invocation.executionCompletion = [&] { ended = result.has_value(); };
    launcher->enqueueInvocation(invocation);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000));
    EXPECT_TRUE(result->taskPerformed);
    ASSERT_TRUE(result->errors);
    ASSERT_EQ(result->errors->size(), 1);
    EXPECT_EQ(result->errors->front().code, ENOENT);
    // The message begins with the path, which tells the user which item of several failed.
    EXPECT_TRUE(result->errors->front().localizedDescription.startsWith(missing));
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("item"))));

    // A script that is no helper request never reaches the helper.
    result.reset();
    ended = false;
    invocation.script = std::make_shared<EmptyBashScript>(true, true);
    launcher->enqueueInvocation(invocation);
    // No waiting here: the refusal is delivered before enqueueInvocation returns.
    ASSERT_TRUE(ended);
    EXPECT_FALSE(result->taskPerformed);
    ASSERT_TRUE(result->errors);
    EXPECT_EQ(starter->starts, 1);

    // Every item went before the run: an empty removal, performed, without asking root.
    result.reset();
    ended = false;
    invocation.script = std::make_shared<MoveToTrashUsingShellBashScript>(QByteArrayList {}, QFile::encodeName(home));
    launcher->enqueueInvocation(invocation);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(result->taskPerformed);
    // No errors means no list at all, not an empty one.
    EXPECT_FALSE(result->errors.has_value());
    EXPECT_EQ(starter->starts, 1);
}

TEST_F(BashSudoLauncherTest, NoOtherProcessCanOpenTheHelpersConnection)
{
    trash(QStringLiteral("one"), tree.file(QStringLiteral("one"), 1));
    ASSERT_TRUE(waitForCompletions(1));
    ASSERT_TRUE(starter->last);
    // Descriptor 0 is the helper's standard input, the end on which it receives requests.
    const QByteArray connection = "/proc/" + QByteArray::number(starter->last->processId()) + "/fd/0";
    // A pipe could be opened again through /proc by any process of the user; a socket cannot.
    const int fd = ::open(connection.constData(), O_WRONLY | O_CLOEXEC);
    EXPECT_EQ(fd, -1);
    // Linux gives ENXIO for opening a socket through a path. The test runs as root, so missing
    // permission cannot be the cause.
    EXPECT_EQ(errno, ENXIO);
    // Reached with an open descriptor only if the check above failed; closing it keeps the failure
    // from leaking into later tests.
    if (fd >= 0)
        ::close(fd);
}

TEST_F(BashSudoLauncherTest, AnEmptyTaskIsAnsweredAndTheNextTaskStillRuns)
{
    const QString item = tree.file(QStringLiteral("item"), 1);
    // A request without paths has no code to wait for. It still has to be answered, or the queue
    // would stop at it and the next task would never run.
    launcher->enqueueRequest({ RootHelperRequest::trashVerb(), {} }, [this](const RootHelperAnswer& answer) {
        completed.order.append(QStringLiteral("empty"));
        completed.answers.append(answer);
    });
    trash(QStringLiteral("item"), item);
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_TRUE(completed.answers[0].performed);
    EXPECT_TRUE(completed.answers[0].errors.isEmpty());
    EXPECT_TRUE(completed.answers[1].performed);
    EXPECT_EQ(completed.answers[1].errors, QList<int>({ 0 }));
    // The empty task must not cost a helper of its own.
    EXPECT_EQ(starter->starts, 1);
}

TEST_F(BashSudoLauncherTest, ATaskSentAsTheHelperWentIdleGoesToANewHelper)
{
    // A helper that ends idle without reading what was sent.
    starter->nextPrograms.push_back(QStringLiteral("exit %1").arg(int(RootHelperStatus::Idle)));
    // The idle status differs from a refusal: the task is sent again to a new helper instead of
    // being failed.
    const QString item = tree.file(QStringLiteral("item"), 1);
    trash(QStringLiteral("item"), item);
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_TRUE(completed.answers[0].performed);
    EXPECT_EQ(completed.answers[0].errors, QList<int>({ 0 }));
    // The idle helper and its successor make two starts, while the sender sees a single,
    // successful answer.
    EXPECT_EQ(starter->starts, 2);
    EXPECT_TRUE(QFile::exists(trashed(QStringLiteral("item"))));
}

} // namespace
