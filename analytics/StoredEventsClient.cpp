/*
 * Appends events to a local file, one compact JSON object per line, once a key has been set. A
 * failure to open the file loses the event without a report.
 */
#include "analytics/StoredEventsClient.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

StoredEventsClient::StoredEventsClient(QString storePath)
    : m_storePath(std::move(storePath))
{
}

StoredEventsClient& StoredEventsClient::shared()
{
    // Built on the first call, which fixes the path for the whole run; the application's name must
    // be set before then, since the data folder depends on it.
    static StoredEventsClient client(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/analytics-events.jsonl"));
    return client;
}

void StoredEventsClient::logEvent(const QString& name, const QMap<QString, QString>& properties)
{
    if (m_apiKey.isEmpty())
        return;
    QJsonObject propertyObject;
    for (auto it = properties.begin(); it != properties.end(); ++it)
        propertyObject.insert(it.key(), it.value());
    const QJsonObject entry { { QStringLiteral("event"), name },
        { QStringLiteral("properties"), propertyObject },
        { QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch() },
        { QStringLiteral("session"), m_trackSessionEvents } };
    // The folder may not exist yet, and opening the file would not create it.
    QDir().mkpath(QFileInfo(m_storePath).absolutePath());
    QFile file(m_storePath);
    if (!file.open(QIODevice::Append))
        return;
    // Compact JSON holds no raw line breaks, so the newline alone separates entries.
    file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}
