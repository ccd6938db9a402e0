#include "VLCommonCocoaControls/VLAlertsManager.h"

#include "VLCommonCocoaControls/VLAlert.h"

#include <algorithm>

VLAlertsManager& VLAlertsManager::shared()
{
    // Never destroyed: alerts still registered at exit are simply left.
    static VLAlertsManager* const manager = new VLAlertsManager;
    return *manager;
}

void VLAlertsManager::add(std::shared_ptr<VLAlert> alert)
{
    m_alerts.push_back(std::move(alert));
}

void VLAlertsManager::remove(const VLAlert* alert)
{
    // Taken out first: releasing an alert may run code that looks at the list.
    std::vector<std::shared_ptr<VLAlert>> removed;
    auto kept = std::stable_partition(m_alerts.begin(), m_alerts.end(),
        [alert](const std::shared_ptr<VLAlert>& entry) { return entry.get() != alert; });
    removed.assign(std::make_move_iterator(kept), std::make_move_iterator(m_alerts.end()));
    m_alerts.erase(kept, m_alerts.end());
}
