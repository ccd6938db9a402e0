#pragma once

#include "VelmoraRate/CodableStorage.h"
#include "VelmoraRate/EmptyActionsSyncContainer.h"
#include "VelmoraRate/KeyedEmptyActionsSyncContainers.h"
#include "VelmoraRate/RemoveUserActionsCollection.h"
#include "platform/SerialQueue.h"

#include <memory>

class DispatchStrategy;
class TimeSource;
class VersionSource;

// The four usage logs the show rule reads, all in one folder: removals, launches, recoveries
// and the rate pages' shows and actions by key. Each log changes and is read on its own queue.
class UserActionsAnalyticsManager {
public:
    static inline const QString rateLogIdentifier = QStringLiteral("rt");

    // Reads the log files now (the rate log's key list on its own queue).
    UserActionsAnalyticsManager(const QString& folder, std::shared_ptr<TimeSource> timeSource,
        std::shared_ptr<DispatchStrategy> dispatchStrategy, std::shared_ptr<VersionSource> versionSource);

    // Stamps the removal now and logs it on the removal queue; returns at once.
    void addRemoveAction(bool success, bool containsPL, bool containsRegularFiles);
    // The removal log's dictionary form once every removal submitted before is in.
    QVariantMap removeDictionary();

    EmptyActionsSyncContainer& recoveryActions() { return m_recoveryActions; }
    EmptyActionsSyncContainer& launchActions() { return m_launchActions; }
    KeyedEmptyActionsSyncContainers& rateActions() { return m_rateActions; }

private:
    std::shared_ptr<TimeSource> m_timeSource;
    std::shared_ptr<VersionSource> m_versionSource;
    std::shared_ptr<DispatchStrategy> m_dispatchStrategy;
    platform::SerialQueue m_removeActionsQueue;
    CodableStorage<RemoveUserActionsCollection> m_removeActions;
    EmptyActionsSyncContainer m_recoveryActions;
    EmptyActionsSyncContainer m_launchActions;
    KeyedEmptyActionsSyncContainers m_rateActions;
};
