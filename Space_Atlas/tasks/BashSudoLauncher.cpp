/*
 * Runs removal requests through a root helper, one at a time. enqueueRequest() posts a request to
 * the launcher's thread, where runNextTask() starts a helper if there is none and sends the front
 * task. An answer arrives through readAnswers(), the helper's end through helperDidFinish(); both
 * lead to finishCurrentTask(), and completeCurrentTask() then runs the completion and posts the
 * move to the next task. The queue and the current task are touched only on that thread and so
 * need no lock.
 */
#include "Space_Atlas/tasks/BashSudoLauncher.h"

#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/BashTaskLocalizable.h"
#include "Space_Atlas/tasks/BashTasksManager.h"
#include "Space_Atlas/tasks/PkexecRootHelperStarter.h"
#include "Space_Atlas/tasks/RootHelperConnection.h"
#include "Space_Atlas/tasks/RootHelperProtocol.h"
#include "Space_Atlas/tasks/RootHelperScript.h"
#include "platform/posix/RootHelperStatus.h"

#include <QCoreApplication>

#include <cerrno>

BashSudoLauncher::BashSudoLauncher(std::unique_ptr<RootHelperStarter> starter, QObject* parent)
    : QObject(parent)
    , m_starter(std::move(starter))
{
}

void BashSudoLauncher::installOnSharedManager()
{
    auto launcher = std::make_shared<BashSudoLauncher>(std::make_unique<PkexecRootHelperStarter>());
    // The launcher is also the connection's context, so Qt drops the connection when the launcher
    // is destroyed. Capturing the shared pointer instead would keep the launcher alive through its
    // own connection. The application object must already exist.
    QObject::connect(
        qApp, &QCoreApplication::aboutToQuit, launcher.get(), [raw = launcher.get()] { raw->stop(); });
    BashTasksManager::shared()->setElevator(std::move(launcher));
}

void BashSudoLauncher::enqueueInvocation(BashTaskStartInvocation invocation)
{
    // A null script also gives null here and is refused like one of the wrong type. This refusal
    // and the empty request below finish on the calling thread, before the function returns.
    const auto* script = dynamic_cast<const RootHelperScript*>(invocation.script.get());
    if (!script) {
        BashTaskError error = BashTaskError::posix(EOPNOTSUPP);
        error.localizedDescription = BashTaskLocalizable::administratorRightsUnavailable();
        invocation.finish({ false, false, QList<BashTaskError> { error } });
        return;
    }
    RootHelperRequest request = script->rootHelperRequest();
    // Every item went before the run: there is nothing for root to do, and no reason to ask
    // for the administrator's password.
    if (request.paths.isEmpty()) {
        invocation.finish({ true, false, std::nullopt });
        return;
    }
    // Copied because the request is moved away next, while the answer names its errors only by
    // position.
    const QByteArrayList paths = request.paths;
    enqueueRequest(
        std::move(request), [invocation = std::move(invocation), paths](const RootHelperAnswer& answer) {
            BashTaskExecutionResult result;
            result.taskPerformed = answer.performed;
            QList<BashTaskError> errors;
            // Error i belongs to path i, and 0 means the path was handled. Paths /a, /b, /c with
            // errors 0, 13, 0 give a single error, code 13, for /b.
            for (qsizetype i = 0; i < answer.errors.size() && i < paths.size(); ++i) {
                if (answer.errors[i] == 0)
                    continue;
                BashTaskError error = BashTaskError::posix(answer.errors[i]);
                error.localizedDescription = QString::fromUtf8(paths[i]) + QStringLiteral(": ") + error.localizedDescription;
                errors.append(error);
            }
            if (!errors.isEmpty())
                result.errors = errors;
            invocation.finish(result);
        });
}

BashSudoLauncher::~BashSudoLauncher()
{
    stop();
}

void BashSudoLauncher::enqueueRequest(RootHelperRequest request, Completion completion)
{
    QMetaObject::invokeMethod(
        this,
        [this, request = std::move(request), completion = std::move(completion)]() mutable {
            // The 0 is a placeholder; runNextTask() assigns the real id when the task's turn
            // comes.
            m_queue.push_back(Task { 0, std::move(request), std::move(completion) });
            runNextTask();
        },
        Qt::QueuedConnection);
}

void BashSudoLauncher::runNextTask()
{
    // m_currentTask stays set until its completion has returned, which is what keeps a second task
    // from being sent meanwhile.
    if (m_stopped || m_currentTask || m_queue.empty())
        return;
    m_currentTask = std::move(m_queue.front());
    m_queue.pop_front();
    m_currentTask->id = m_nextId++;
    m_currentFinishing = false;
    m_currentResent = false;
    if (!m_started) {
        m_started = true;
        startHelper();
    }
    if (m_helper)
        m_helper->send(RootHelperProtocol::encodeRequest(m_currentTask->id, m_currentTask->request));
}

void BashSudoLauncher::startHelper()
{
    auto* helper = new RootHelperConnection(this);
    // Set before start(), so that signals sent during the start already pass the check against
    // m_helper. A replaced helper lives on until its deferred deletion, and the check ignores what
    // it still reports.
    m_helper = helper;
    m_output.clear();
    connect(helper, &RootHelperConnection::readyRead, this, [this, helper] {
        if (helper == m_helper)
            readAnswers();
    });
    connect(helper, &RootHelperConnection::ended, this,
        [this, helper](int exitStatus) { helperDidFinish(helper, exitStatus); });
    helper->start(*m_starter);
}

void BashSudoLauncher::readAnswers()
{
    // Bytes are kept between reads, since an answer may arrive in pieces, and one read may bring
    // several answers.
    m_output += m_helper->readAll();
    for (;;) {
        bool malformed = false;
        const std::optional<RootHelperProtocol::Answer> answer
            = RootHelperProtocol::takeAnswer(m_output, malformed);
        if (malformed) {
            // A helper that answers out of form is not trusted with the next task.
            m_helper->close(0);
            return;
        }
        if (!answer)
            return;
        // Answers with another id, or for a task already finishing, are dropped. An answer counts
        // as performed even when it lists errors.
        if (m_currentTask && !m_currentFinishing && answer->id == m_currentTask->id)
            finishCurrentTask(RootHelperAnswer { true, answer->errors });
    }
}

void BashSudoLauncher::helperDidFinish(RootHelperConnection* helper, int exitStatus)
{
    if (helper != m_helper)
        return;
    // An answer written just before the end still counts.
    readAnswers();
    m_helper = nullptr;
    m_output.clear();
    helper->deleteLater();

    // Ended idle just as the task went out: the helper never read it, so a new one gets it, once.
    if (exitStatus == int(RootHelperStatus::Idle) && m_currentTask && !m_currentFinishing && !m_currentResent
        && !m_stopped) {
        // The task keeps its id and m_started stays true. If the second helper ends idle too, this
        // flag sends the task on to complete as not performed.
        m_currentResent = true;
        startHelper();
        m_helper->send(RootHelperProtocol::encodeRequest(m_currentTask->id, m_currentTask->request));
        return;
    }

    // Emptying the queue first keeps these tasks from reaching the next helper. Their completions
    // are posted before the running task's, which fixes the order; requests that arrive meanwhile
    // go into the new queue.
    std::deque<Task> waiting;
    waiting.swap(m_queue);
    for (Task& task : waiting) {
        QMetaObject::invokeMethod(
            this,
            [completion = std::move(task.completion)] {
                if (completion)
                    completion(RootHelperAnswer {});
            },
            Qt::QueuedConnection);
    }
    // Does nothing if an answer was already accepted, so a result read just before the end is
    // kept.
    finishCurrentTask(RootHelperAnswer {});
    m_started = false;
}

void BashSudoLauncher::finishCurrentTask(const RootHelperAnswer& answer)
{
    if (!m_currentTask || m_currentFinishing)
        return;
    // Lets only the first outcome through, so a completion cannot run twice.
    m_currentFinishing = true;
    QMetaObject::invokeMethod(
        this, [this, answer] { completeCurrentTask(answer); }, Qt::QueuedConnection);
}

void BashSudoLauncher::completeCurrentTask(const RootHelperAnswer& answer)
{
    if (m_currentTask && m_currentTask->completion)
        m_currentTask->completion(answer);
    // The next task goes out only after this completion has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A request queued by the completion was posted earlier than this step, so it is
            // already in the queue when runNextTask() looks.
            m_currentTask.reset();
            m_currentFinishing = false;
            runNextTask();
        },
        Qt::QueuedConnection);
}

void BashSudoLauncher::stop()
{
    // Set before closing, so that the helper's end neither resends the task nor starts another
    // helper. Calling stop() again is expected: the destructor does so after the quit signal.
    m_stopped = true;
    if (m_helper)
        m_helper->close(1000);
}
