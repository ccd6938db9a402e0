#pragma once

#include "VLCommonCocoaControls/VLCustomAlertWindowConfig.h"

#include <memory>
#include <optional>
#include <vector>

class VLAlert;

// The process's one registry of alerts: the shared look that every new alert copies,
// and the open alerts, held until they end so that a caller may show an alert and drop
// it. Main thread only.
class VLAlertsManager {
public:
    static VLAlertsManager& shared();

    // Read when an alert is made: alerts that exist keep the look they had.
    const std::optional<VLCustomAlertWindowConfig>& styles() const { return m_styles; }
    void setStyles(std::optional<VLCustomAlertWindowConfig> styles) { m_styles = std::move(styles); }

    // Oldest first.
    const std::vector<std::shared_ptr<VLAlert>>& alerts() const { return m_alerts; }

private:
    friend class VLAlert;

    VLAlertsManager() = default;
    void add(std::shared_ptr<VLAlert> alert);
    // Every entry that is this very alert; the others keep their order.
    void remove(const VLAlert* alert);

    std::optional<VLCustomAlertWindowConfig> m_styles;
    std::vector<std::shared_ptr<VLAlert>> m_alerts;
};
