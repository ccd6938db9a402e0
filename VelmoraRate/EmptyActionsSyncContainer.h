#pragma once

#include "VelmoraRate/CodableStorage.h"
#include "VelmoraRate/EmptyUserAction.h"
#include "VelmoraRate/UserAnalyticsEventCollection.h"
#include "platform/SerialQueue.h"

#include <memory>

class DispatchStrategy;
class TimeSource;
class VersionSource;

// One log of events without details, in its own file, changed and read on its own queue.
class EmptyActionsSyncContainer {
public:
    using Collection = UserAnalyticsEventCollection<EmptyUserAction>;

    // Reads the file now.
    EmptyActionsSyncContainer(const QString& filePath, const QString& name, qint64 limit,
        std::shared_ptr<TimeSource> timeSource, std::shared_ptr<VersionSource> versionSource,
        std::shared_ptr<DispatchStrategy> dispatchStrategy);

    // Stamps the event now and adds it on the queue, then writes the file; returns at once.
    void add();
    // The log's dictionary form once every addition submitted before has run.
    QVariantMap dictionary();

private:
    platform::SerialQueue m_queue;
    CodableStorage<Collection> m_storage;
    std::shared_ptr<TimeSource> m_timeSource;
    std::shared_ptr<VersionSource> m_versionSource;
    std::shared_ptr<DispatchStrategy> m_dispatchStrategy;
};
