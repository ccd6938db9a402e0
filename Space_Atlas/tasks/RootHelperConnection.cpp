#include "Space_Atlas/tasks/RootHelperConnection.h"

#include "Space_Atlas/tasks/RootHelperStarter.h"

#include <QLocalSocket>
#include <QProcess>

#include <sys/socket.h>
#include <unistd.h>

RootHelperConnection::RootHelperConnection(QObject* parent)
    : QObject(parent)
{
}

RootHelperConnection::~RootHelperConnection()
{
    close(1000);
}

void RootHelperConnection::start(RootHelperStarter& starter)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        QMetaObject::invokeMethod(
            this, [this] { finish(-1); }, Qt::QueuedConnection);
        return;
    }
    const int ours = pair[0];
    const int helpers = pair[1];

    auto* socket = new QLocalSocket(this);
    socket->setSocketDescriptor(ours, QLocalSocket::ConnectedState, QIODevice::ReadWrite);
    m_socket = socket;
    connect(socket, &QLocalSocket::readyRead, this, &RootHelperConnection::readyRead);

    auto* process = new QProcess(this);
    m_process = process;
    starter.prepare(*process);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Qt gives the child /dev/null as its input first; the helper's end then takes its place.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setChildProcessModifier([helpers] { ::dup2(helpers, STDIN_FILENO); });
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit ? exitCode : -1);
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(-1);
    });
    process->start();
    // The child has its copy (or there is no child): ours would keep the helper from seeing
    // the end of its input.
    ::close(helpers);
}

void RootHelperConnection::send(const QByteArray& bytes)
{
    if (m_socket)
        m_socket->write(bytes);
}

QByteArray RootHelperConnection::readAll()
{
    return m_socket && m_socket->isOpen() ? m_socket->readAll() : QByteArray();
}

void RootHelperConnection::close(int waitMilliseconds)
{
    if (m_socket)
        m_socket->abort();
    QProcess* process = m_process;
    if (!process || process->state() == QProcess::NotRunning)
        return;
    if (!process->waitForFinished(waitMilliseconds)) {
        process->kill();
        process->waitForFinished(1000);
    }
}

void RootHelperConnection::finish(int exitStatus)
{
    if (m_ended)
        return;
    m_ended = true;
    // An answer written just before the end still counts: take in what the socket holds.
    while (m_socket && m_socket->state() == QLocalSocket::ConnectedState && m_socket->waitForReadyRead(0)) { }
    Q_EMIT ended(exitStatus);
}
