/*
 * Takes one script from text to finished run. The text is built and written to disk on a queue the
 * script chooses, then the launch moves to the main queue, where the start behaviour gets
 * callbacks that lead to handleResult and finishExecution. Failures before the launch make the
 * same two calls in the same order, so the completion is queued ahead of the listener's notice.
 * Queued lambdas and callbacks own the task and keep it alive between steps.
 */
#include "Space_Atlas/tasks/BashTask.h"

#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/BashTaskFactory.h"
#include "Space_Atlas/tasks/BashTaskListener.h"
#include "Space_Atlas/tasks/BashTaskLocalizable.h"
#include "Space_Atlas/tasks/BuildBashScriptText.h"
#include "platform/MainQueue.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A new private folder (0700) in $TMPDIR, else /tmp, named in the same step that makes it. A
// temporary folder that does not exist is an error, never a reason to fall back elsewhere.
QString bashTaskMakeFolder(int* errorNumber)
{
    QString temporary = qEnvironmentVariable("TMPDIR");
    if (temporary.isEmpty())
        temporary = QStringLiteral("/tmp");
    // mkdtemp needs the six X characters at the very end and overwrites them in place. Cleaning
    // the path drops a trailing slash, so /tmp/ gives /tmp/space-atlas-task-XXXXXX.
    QByteArray pattern = QFile::encodeName(QDir::cleanPath(temporary)) + "/space-atlas-task-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        *errorNumber = errno;
        return {};
    }
    return QFile::decodeName(pattern);
}

// Writes `bytes` to `path` whole or not at all: into a new file beside it, then renamed.
// Answers 0 or the errno value of the failed step.
int bashTaskWriteAtomically(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray partial = target + ".part";
    const int fd = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    qsizetype written = 0;
    while (written < bytes.size()) {
        // A write may accept only part of the buffer: if 4096 of 10000 bytes go out, the next pass
        // asks for the remaining 5904.
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // errno is saved before close and unlink can change it. A write of zero bytes sets no
            // errno, so EIO is used.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(partial.constData());
            return error;
        }
        written += n;
    }
    // A failed close can report a late write error; the rename is then skipped, so the target
    // appears only after a successful close.
    if (::close(fd) != 0 || ::rename(partial.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(partial.constData());
        return error;
    }
    return 0;
}

} // namespace

std::shared_ptr<BashTask> BashTask::make(
    const BashTaskFactory& factory, std::unique_ptr<BashTaskStartBehaviour> behaviour)
{
    return std::make_shared<BashTask>(Made {}, factory, std::move(behaviour));
}

BashTask::BashTask(Made, const BashTaskFactory& factory, std::unique_ptr<BashTaskStartBehaviour> behaviour)
    : m_script(factory.bashScript)
    , m_completion(factory.completion)
    , m_timeout(factory.timeout)
    , m_behaviour(std::move(behaviour))
{
}

void BashTask::startWithListener(const std::shared_ptr<BashTaskListener>& listener)
{
    // exchange sets the flag and reads its old value in one step, so of two simultaneous calls
    // only one goes on.
    if (m_isStarted.exchange(true))
        return;
    // The listener is stored and told before the build is queued. Otherwise a run that fails
    // quickly could report its finish before its start, and the manager would keep the task in its
    // set.
    m_listener = listener;
    if (listener)
        listener->taskDidStart(shared_from_this());
    buildBashScriptText(
        m_script, [self = shared_from_this()](const QString& text) { self->writeScriptAndLaunch(text); });
}

QString BashTask::shellScriptFolderURL() const
{
    std::lock_guard lock(m_folderLock);
    return m_folder;
}

void BashTask::writeScriptAndLaunch(const QString& text)
{
    if (!m_script->runsOnThisSystem()) {
        const BashTaskError unsupported { QString::fromLatin1(BashTaskError::posixDomain), ENOTSUP,
            BashTaskLocalizable::notSupportedOnThisSystem() };
        handleResult({ false, false, QList<BashTaskError> { unsupported } });
        finishExecution();
        return;
    }
    int error = 0;
    const QString folder = bashTaskMakeFolder(&error);
    if (!folder.isEmpty()) {
        {
            // The folder is recorded before the write, so that finishExecution removes it even if
            // the write fails.
            std::lock_guard lock(m_folderLock);
            m_folder = folder;
        }
        const QString scriptPath = folder + u'/' + QLatin1String(scriptFileName);
        error = bashTaskWriteAtomically(scriptPath, text.toUtf8());
        if (error == 0) {
            platform::MainQueue::async(
                [self = shared_from_this(), scriptPath] { self->launchScriptAtPath(scriptPath); });
            return;
        }
    }
    handleResult({ false, false, QList<BashTaskError> { BashTaskError::posix(error) } });
    finishExecution();
}

void BashTask::launchScriptAtPath(const QString& scriptPath)
{
    ScriptExecutionParameters parameters;
    parameters.scriptPath = scriptPath;
    parameters.useAdminPrivileges = m_script->requireAdminPrivileges();
    const QString folder = shellScriptFolderURL();
    if (!folder.isEmpty())
        parameters.outputPath = folder + u'/' + QLatin1String(outputFileName);
    BashTaskStartInvocation invocation(std::move(parameters));
    invocation.timeout = m_timeout;
    invocation.script = m_script;
    invocation.resultHandler
        = [self = shared_from_this()](const BashTaskExecutionResult& result) { self->handleResult(result); };
    invocation.executionCompletion = [self = shared_from_this()] { self->finishExecution(); };
    m_behaviour->startWithInvocation(std::move(invocation));
}

void BashTask::handleResult(const BashTaskExecutionResult& result)
{
    platform::MainQueue::async([self = shared_from_this(), result] {
        if (!self->m_completion)
            return;
        // Emptying the member before the call drops any later result, even one that arrives
        // through the completion itself. A moved-from std::function has no guaranteed state, hence
        // the explicit nullptr.
        const auto completion = std::move(self->m_completion);
        self->m_completion = nullptr;
        completion(result);
    });
}

void BashTask::finishExecution()
{
    const QString folder = shellScriptFolderURL();
    // An empty path must be skipped: QDir would take it as the current directory and delete that.
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    platform::MainQueue::async([self = shared_from_this()] {
        if (const std::shared_ptr<BashTaskListener> listener = self->m_listener.lock())
            listener->taskDidFinish(self);
    });
}
