#pragma once

#include <QMap>
#include <QString>

// An events client with a store of its own: it keeps logged events and delivers them on its
// own schedule.
class AnalyticsEventsClient {
public:
    virtual ~AnalyticsEventsClient() = default;
    virtual void setTrackingSessionEvents(bool track) = 0;
    virtual void initialize(const QString& apiKey) = 0;
    virtual void logEvent(const QString& name, const QMap<QString, QString>& properties) = 0;
};
