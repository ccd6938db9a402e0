#pragma once

#include <QByteArrayList>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// The root helper started as RootHelperRunner starts it, kept running to answer one request
// after another while the test looks at what each did.
class RootHelperSession {
public:
    RootHelperSession(const QProcessEnvironment& environment, uint socketUid);
    ~RootHelperSession();
    RootHelperSession(const RootHelperSession&) = delete;
    RootHelperSession& operator=(const RootHelperSession&) = delete;

    bool isRunning() const { return m_helper.state() == QProcess::Running && m_ours >= 0; }
    qint64 processId() const { return m_helper.processId(); }

    // The errno of each path; empty when the helper gave no answer.
    QList<int> ask(const QString& verb, const QByteArrayList& paths);
    // Closes the connection: the helper's exit status, -1 when it did not end by itself.
    int finish();

private:
    QProcess m_helper;
    int m_ours = -1;
    quint64 m_nextId = 1;
    QByteArray m_received;
};
