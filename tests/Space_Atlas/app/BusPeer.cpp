#include "BusPeer.h"

#include <QTest>

BusPeer::BusPeer(const QString& name)
    : m_name(name)
    , m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name))
{
}

BusPeer::~BusPeer()
{
    QDBusConnection::disconnectFromBus(m_name);
}

bool BusPeer::listen(
    const QString& sender, const QString& path, const QString& interface, const QString& member)
{
    return m_connection.connect(sender, path, interface, member, this, SLOT(record(QDBusMessage)));
}

void BusPeer::record(const QDBusMessage& message)
{
    m_received.append(message);
}

bool BusPeer::waitForCount(int count, int timeoutMilliseconds)
{
    return QTest::qWaitFor([&] { return m_received.size() >= count; }, timeoutMilliseconds);
}
