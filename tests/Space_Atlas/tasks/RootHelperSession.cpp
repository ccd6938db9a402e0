/*
 * Holds one helper and one socket open over several requests, each sent and answered before the
 * next. The descriptor `m_ours` doubles as the state: -1 means that the start failed or the
 * session was finished, and no request is sent then. Finishing closes the socket first, since the
 * end of its input is what tells the helper to end, and may be repeated, as the destructor does.
 */
#include "RootHelperSession.h"

#include "RootHelperRunner.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

RootHelperSession::RootHelperSession(const QProcessEnvironment& environment, uint socketUid)
{
    std::signal(SIGPIPE, SIG_IGN);
    int pair[2];
    if (!RootHelperRunner::socketPair(socketUid, pair))
        return;
    RootHelperRunner::start(m_helper, environment, pair[1]);
    ::close(pair[1]);
    if (!m_helper.waitForStarted(10000)) {
        ::close(pair[0]);
        return;
    }
    m_ours = pair[0];
}

RootHelperSession::~RootHelperSession()
{
    finish();
}

QList<int> RootHelperSession::ask(const QString& verb, const QByteArrayList& paths)
{
    if (m_ours < 0)
        return {};
    const quint64 id = m_nextId++;
    if (!RootHelperRunner::writeAll(m_ours, RootHelperProtocol::encodeRequest(id, RootHelperRequest { verb, paths })))
        return {};
    // The buffer is tried before the socket, as one read may bring part of an answer or more than
    // one; what is left over stays in `m_received`.
    for (;;) {
        bool malformed = false;
        if (const auto answer = RootHelperProtocol::takeAnswer(m_received, malformed))
            return answer->id == id ? answer->errors : QList<int>();
        if (malformed)
            return {};
        pollfd ready { m_ours, POLLIN, 0 };
        if (::poll(&ready, 1, 30000) != 1)
            return {};
        char buffer[4096];
        const ssize_t got = ::read(m_ours, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {};
        m_received.append(buffer, got);
    }
}

int RootHelperSession::finish()
{
    if (m_ours >= 0) {
        ::close(m_ours);
        m_ours = -1;
    }
    if (m_helper.state() == QProcess::NotRunning)
        return m_helper.exitStatus() == QProcess::NormalExit ? m_helper.exitCode() : -1;
    if (!m_helper.waitForFinished(30000)) {
        // Too late to end by itself: it is killed, and the result is -1 whatever its status.
        m_helper.kill();
        m_helper.waitForFinished(5000);
        return -1;
    }
    return m_helper.exitStatus() == QProcess::NormalExit ? m_helper.exitCode() : -1;
}
