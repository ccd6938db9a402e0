#pragma once

#include "analytics/AnalyticsEventsClient.h"

#include <QString>

// An events client that keeps each logged event as one JSON line in its store file, with
// the key it was set up with and whether session events are tracked. Delivery of the store
// belongs to the service's own uploader, which this program does not carry.
class StoredEventsClient : public AnalyticsEventsClient {
public:
    explicit StoredEventsClient(QString storePath);

    // The process's client, storing in the application's data folder.
    static StoredEventsClient& shared();

    void setTrackingSessionEvents(bool track) override { m_trackSessionEvents = track; }
    void initialize(const QString& apiKey) override { m_apiKey = apiKey; }
    void logEvent(const QString& name, const QMap<QString, QString>& properties) override;

    const QString& storePath() const { return m_storePath; }

private:
    QString m_storePath;
    QString m_apiKey;
    bool m_trackSessionEvents = false;
};
