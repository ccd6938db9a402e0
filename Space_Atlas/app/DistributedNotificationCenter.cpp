/*
 * Carries named notifications over one D-Bus signal whose body is a name, an object and a
 * dictionary. The constructor subscribes handleSignal to that signal, and the destructor drops the
 * subscription if it was made. An incoming message is parsed first, then handed to the observers
 * whose name and object filter fit. Posting uses the connection alone and does not touch the table
 * of observers.
 */
#include "Space_Atlas/app/DistributedNotificationCenter.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>

#include <vector>

DistributedNotificationCenter& DistributedNotificationCenter::defaultCenter()
{
    // Never destroyed: the bus connection must not be torn down after the application object.
    static auto* center = new DistributedNotificationCenter(QDBusConnection::sessionBus());
    return *center;
}

DistributedNotificationCenter::DistributedNotificationCenter(
    QDBusConnection connection, QString path, QObject* parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_path(std::move(path))
{
    // The result is kept because the destructor undoes this call, with the same arguments, only
    // when it succeeded.
    if (m_connection.isConnected())
        m_listening = m_connection.connect(
            QString(), m_path, kInterface, kSignal, this, SLOT(handleSignal(QDBusMessage)));
}

DistributedNotificationCenter::~DistributedNotificationCenter()
{
    if (m_listening)
        m_connection.disconnect(
            QString(), m_path, kInterface, kSignal, this, SLOT(handleSignal(QDBusMessage)));
}

DistributedNotificationCenter::Token DistributedNotificationCenter::addObserver(
    const QString& name, std::optional<QString> object, Handler handler)
{
    // Tokens count up from 1, so 0 is not the first one handed out, and the map's key order is the
    // order of registration.
    const Token token = m_nextToken++;
    m_observers.emplace(token, Observer { name, std::move(object), std::move(handler) });
    return token;
}

void DistributedNotificationCenter::removeObserver(Token token)
{
    m_observers.erase(token);
}

bool DistributedNotificationCenter::post(
    const QString& name, const QString& object, const QVariantMap& userInfo)
{
    // True means that the message was queued for sending, not that another program received it.
    if (!m_connection.isConnected())
        return false;
    QDBusMessage message = QDBusMessage::createSignal(m_path, kInterface, kSignal);
    message << name << object << QVariant::fromValue(userInfo);
    return m_connection.send(message);
}

std::optional<DistributedNotification> DistributedNotificationCenter::notificationFromMessage(
    const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    // The signature is checked before the dictionary is read, because extracting a{sv} below
    // relies on the third argument having that type.
    if (message.signature() != QLatin1String("ssa{sv}") || arguments.size() != 3)
        return std::nullopt;
    DistributedNotification notification;
    notification.name = arguments[0].toString();
    notification.object = arguments[1].toString();
    const QDBusArgument dictionary = arguments[2].value<QDBusArgument>();
    dictionary >> notification.userInfo;
    return notification;
}

void DistributedNotificationCenter::handleSignal(const QDBusMessage& message)
{
    const auto notification = notificationFromMessage(message);
    if (!notification)
        return;
    // Handlers may add or remove observers, so the matching ones are chosen first.
    std::vector<Token> matching;
    for (const auto& [token, observer] : m_observers) {
        // An observer without an object filter takes the name from any object; a filter must be
        // equal to the object.
        if (observer.name == notification->name
            && (!observer.object || *observer.object == notification->object))
            matching.push_back(token);
    }
    for (Token token : matching) {
        // An earlier handler in this loop may have removed this observer, so its token is looked
        // up again.
        const auto it = m_observers.find(token);
        if (it == m_observers.end())
            continue;
        // The handler is copied because it may remove its own observer, which would destroy the
        // stored function while it runs.
        const Handler handler = it->second.handler;
        handler(*notification);
    }
}
