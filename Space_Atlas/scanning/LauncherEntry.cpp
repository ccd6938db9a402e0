/*
 * Clamps a progress fraction, compares it with the last state the bus took, and broadcasts it as a
 * D-Bus signal when it differs.
 */
#include "Space_Atlas/scanning/LauncherEntry.h"

#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>

LauncherEntry::LauncherEntry(QDBusConnection connection)
    : m_connection(std::move(connection))
{
}

void LauncherEntry::showProgress(std::optional<double> fraction)
{
    if (fraction)
        fraction = std::clamp(*fraction, 0.0, 1.0);
    // Without the flag, a first call with no fraction would equal the initial m_lastSent and go
    // unsent. Since clamping comes first, 1.2 after 1.0 is a repeat.
    if (m_sentOnce && fraction == m_lastSent)
        return;
    if (!m_connection.isConnected())
        return;
    QDBusMessage message = QDBusMessage::createSignal(kPath, kInterface, kSignal);
    const QVariantMap properties {
        { QStringLiteral("progress"), fraction.value_or(0.0) },
        { QStringLiteral("progress-visible"), fraction.has_value() },
    };
    message << kApplicationUri << properties;
    // A failed send is not recorded, so the same state is tried again on the next call.
    if (m_connection.send(message)) {
        m_sentOnce = true;
        m_lastSent = fraction;
    }
}
