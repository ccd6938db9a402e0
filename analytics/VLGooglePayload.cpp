/*
 * Appends pairs to one growing query string; the key goes in unescaped, so callers must pass a
 * query-safe one.
 */
#include "analytics/VLGooglePayload.h"

#include <QUrl>

void VLGooglePayload::append(const QString& key, const std::optional<QString>& value)
{
    // A present but empty value still gives "key=".
    if (!value)
        return;
    if (!m_data.isEmpty())
        m_data += QLatin1Char('&');
    // The unreserved marks are escaped too.
    m_data += key + QLatin1Char('=')
        + QString::fromLatin1(QUrl::toPercentEncoding(*value, QByteArray(), QByteArrayLiteral("-._~")));
}
