#include "BusPeer.h"

#include <QTest>

BusPeer::BusPeer(const QString& name)
    : m_name(name)
    , m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name))
{
}

BusPeer::~BusPeer()
{
    // Hooks still in place when the connection closes are removed later by the bus thread,
    // which then touches this object while or after it is destroyed.
    for (const Hook& hook : m_hooks)
        m_connection.disconnect(
            hook.sender, hook.path, hook.interface, hook.member, this, SLOT(record(QDBusMessage)));
    QDBusConnection::disconnectFromBus(m_name);
}

bool BusPeer::listen(
    const QString& sender, const QString& path, const QString& interface, const QString& member)
{
    if (!m_connection.connect(sender, path, interface, member, this, SLOT(record(QDBusMessage))))
        return false;
    m_hooks.append({ sender, path, interface, member });
    return true;
}

void BusPeer::record(const QDBusMessage& message)
{
    m_received.append(message);
}

bool BusPeer::waitForCount(int count, int timeoutMilliseconds)
{
    return QTest::qWaitFor([&] { return m_received.size() >= count; }, timeoutMilliseconds);
}
