#pragma once

#include "Space_Atlas/tasks/BashTaskElevator.h"
#include "Space_Atlas/tasks/RootHelperRequest.h"
#include "Space_Atlas/tasks/RootHelperStarter.h"

#include <QByteArray>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class RootHelperConnection;

// The root shell: runs removals with root's rights through one long-lived root helper, so the
// user authenticates once for as long as the helper lives. Only scripts that stand for a
// helper request (RootHelperScript) run here; their shell text never runs as root. The first
// task starts the helper through the starter (pkexec); tasks then go to it one at a time over
// its connection (RootHelperConnection), in order. A task's completion runs on the main
// thread, and the next task is sent only after it has returned.
//
// When the helper ends (the prompt refused or cancelled, the helper killed or failing), the
// waiting tasks and then the running one complete as not performed, and the next task starts
// a new helper, with a new prompt. A helper that ended idle never read the task sent to it in
// that moment: that task goes to a new helper instead. Closing the connection ends the helper:
// there is no other way to tell it to stop, and it never outlives the launcher's stop().
class BashSudoLauncher : public QObject, public BashTaskElevator {
public:
    using Completion = std::function<void(const RootHelperAnswer&)>;

    explicit BashSudoLauncher(std::unique_ptr<RootHelperStarter> starter, QObject* parent = nullptr);
    ~BashSudoLauncher() override;

    // Makes a launcher that starts the helper through pkexec the shared task manager's
    // elevator, stopped when the application quits. Main thread.
    static void installOnSharedManager();

    // Any thread. The result: taskPerformed once the helper answered, with one error per path
    // it could not handle (in the posix domain, the path in its description); taskPerformed
    // false without errors when the helper ended first. A script that is no helper request
    // ends at once with an error.
    void enqueueInvocation(BashTaskStartInvocation invocation) override;
    // Any thread: queues the request; the completion runs on the launcher's (main) thread.
    void enqueueRequest(RootHelperRequest request, Completion completion);
    // At termination: closes the helper's input and waits up to a second for it to end (then
    // kills it if it is our own child). Tasks queued afterwards are not run.
    void stop();
    // The helper has been started and has not ended.
    bool isStarted() const { return m_started; }

private:
    struct Task {
        quint64 id = 0;
        RootHelperRequest request;
        Completion completion;
    };

    void runNextTask();
    void startHelper();
    void readAnswers();
    void helperDidFinish(RootHelperConnection* helper, int exitStatus);
    void finishCurrentTask(const RootHelperAnswer& answer);
    void completeCurrentTask(const RootHelperAnswer& answer);

    std::unique_ptr<RootHelperStarter> m_starter;
    RootHelperConnection* m_helper = nullptr;
    QByteArray m_output;
    bool m_started = false;
    bool m_stopped = false;
    std::optional<Task> m_currentTask;
    bool m_currentFinishing = false;
    bool m_currentResent = false;
    std::deque<Task> m_queue;
    quint64 m_nextId = 1;
};
