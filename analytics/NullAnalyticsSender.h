#pragma once

#include "analytics/AnalyticsSenderManager.h"

// The sender of a build that does not send: every event stops here.
class NullAnalyticsSender : public AnalyticsSenderManager {
public:
    void send(const VLAnalyticsEvent&) override { }
};
