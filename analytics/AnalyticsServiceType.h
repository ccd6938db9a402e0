#pragma once

#include <optional>

// The two services an event can go to, by their raw values.
enum class AnalyticsServiceType { webAnalytics = 0, eventsClient = 1 };

inline std::optional<AnalyticsServiceType> analyticsServiceType(int raw)
{
    if (raw == int(AnalyticsServiceType::webAnalytics) || raw == int(AnalyticsServiceType::eventsClient))
        return AnalyticsServiceType(raw);
    return std::nullopt;
}
