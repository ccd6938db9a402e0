#pragma once

#include <QObject>
#include <QPointer>

class QLocalSocket;
class QProcess;
class RootHelperStarter;

// The program's side of one root helper: a connected Unix socket pair whose other end becomes
// the helper's standard input, and the process that runs it (pkexec, or a test's fake helper). A
// socket, unlike a pipe, cannot be opened again through /proc, so no other process can write
// requests into it; our end is close-on-exec, so no other child inherits it, and the helper ends
// when it closes. The helper checks with SO_PEERCRED that the pair is ours.
class RootHelperConnection : public QObject {
    Q_OBJECT
public:
    explicit RootHelperConnection(QObject* parent = nullptr);
    // Closes the connection and reaps the helper (see close()).
    ~RootHelperConnection() override;

    // Starts the process `starter` prepares, once. Without a socket pair it ends at once.
    void start(RootHelperStarter& starter);
    void send(const QByteArray& bytes);
    QByteArray readAll();
    // Closes our end, which ends the helper, and waits up to `waitMilliseconds` for it, then
    // kills the process if it is still there.
    void close(int waitMilliseconds);

Q_SIGNALS:
    void readyRead();
    // The process ended: its exit status, or -1 when it failed to start or crashed. Once.
    void ended(int exitStatus);

private:
    void finish(int exitStatus);

    QPointer<QProcess> m_process;
    QPointer<QLocalSocket> m_socket;
    bool m_ended = false;
};
