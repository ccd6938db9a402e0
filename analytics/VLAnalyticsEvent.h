#pragma once

#include "analytics/VLAnalyticsEventData.h"

// An event on its way to a sender. A forced event goes out even without the user's consent
// (still only when the build sends at all).
struct VLAnalyticsEvent {
    VLAnalyticsEventData data;
    bool forceSend = false;
};
