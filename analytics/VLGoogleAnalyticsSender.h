#pragma once

#include "analytics/AnalyticsSenderManager.h"
#include "analytics/VLGooglePayload.h"

#include <QUrl>

#include <functional>
#include <memory>

class AnalyticsSessionsManager;
class VLAnalyticsDataSource;

// Sends an event as one GET of a collect query to the web-analytics service.
class VLGoogleAnalyticsSender : public AnalyticsSenderManager {
public:
    using WebGetter = std::function<void(const QUrl&)>;

    VLGoogleAnalyticsSender(std::shared_ptr<VLAnalyticsDataSource> dataSource,
        std::shared_ptr<AnalyticsSessionsManager> sessionManager, WebGetter getter, QString collectBase);

    void send(const VLAnalyticsEvent& event) override;

    // The query of an event, without its "z" parameter.
    VLGooglePayload payload(const VLAnalyticsEvent& event) const;

private:
    std::shared_ptr<VLAnalyticsDataSource> m_dataSource;
    std::shared_ptr<AnalyticsSessionsManager> m_sessionManager;
    WebGetter m_getter;
    QString m_collectBase;
};
