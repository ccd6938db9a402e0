#pragma once

#include "analytics/VLAnalyticsEvent.h"

// A sender made for one event. Sending reports nothing: a refused or failed event is dropped.
class AnalyticsSenderManager {
public:
    virtual ~AnalyticsSenderManager() = default;
    virtual void send(const VLAnalyticsEvent& event) = 0;
};
