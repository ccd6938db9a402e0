#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>

class QDBusMessage;

struct DistributedNotification {
    QString name;
    QString object; // empty when the poster named no object
    QVariantMap userInfo;
};

// Notifications between the maker's programs, carried as one D-Bus signal on the session
// bus: (notification name, object, dictionary of typed values). Delivery is asynchronous,
// on the main thread. Signals that do not have exactly that form are dropped; the values
// inside are for the observers to check. Without a session bus nothing is sent or received.
class DistributedNotificationCenter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const DistributedNotification&)>;
    using Token = quint64;

    static inline const QString kPath = QStringLiteral("/com/velmora/DistributedNotifications");
    static inline const QString kInterface = QStringLiteral("com.velmora.DistributedNotifications");
    static inline const QString kSignal = QStringLiteral("Notification");

    // On the session bus; lives for the whole run.
    static DistributedNotificationCenter& defaultCenter();

    // `path` keeps separate groups of programs apart (tests running side by side).
    explicit DistributedNotificationCenter(
        QDBusConnection connection, QString path = kPath, QObject* parent = nullptr);
    ~DistributedNotificationCenter() override;

    bool isConnected() const { return m_listening; }

    // `object` filters by the notification's object when given.
    Token addObserver(const QString& name, std::optional<QString> object, Handler handler);
    void removeObserver(Token token);

    bool post(const QString& name, const QString& object = QString(), const QVariantMap& userInfo = {});

    // Reads a received signal; none when it does not have the expected form.
    static std::optional<DistributedNotification> notificationFromMessage(const QDBusMessage& message);

private Q_SLOTS:
    void handleSignal(const QDBusMessage& message);

private:
    struct Observer {
        QString name;
        std::optional<QString> object;
        Handler handler;
    };

    QDBusConnection m_connection;
    QString m_path;
    bool m_listening = false;
    std::map<Token, Observer> m_observers;
    Token m_nextToken = 1;
};
