#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

// A second connection to the session bus, standing for another program.
class BusPeer : public QObject {
    Q_OBJECT
public:
    explicit BusPeer(const QString& name);
    ~BusPeer() override;

    QDBusConnection& connection() { return m_connection; }
    // Records every signal of `interface` and `member` on `path` sent by `sender` (a
    // unique bus name): test programs running side by side share the bus.
    bool listen(const QString& sender, const QString& path, const QString& interface, const QString& member);
    const QList<QDBusMessage>& received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    // Waits (running the event loop) until `count` signals were recorded.
    bool waitForCount(int count, int timeoutMilliseconds = 5000);

private Q_SLOTS:
    void record(const QDBusMessage& message);

private:
    struct Hook {
        QString sender;
        QString path;
        QString interface;
        QString member;
    };

    QString m_name;
    QDBusConnection m_connection;
    QList<Hook> m_hooks;
    QList<QDBusMessage> m_received;
};
