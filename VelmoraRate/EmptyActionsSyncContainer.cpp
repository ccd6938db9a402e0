/*
 * Stamps each event on the caller's thread, then hands the change and the file write to the log's
 * queue through the dispatch strategy. Reads go through the same queue, so the storage needs no
 * lock.
 */
#include "VelmoraRate/EmptyActionsSyncContainer.h"

#include "VelmoraRate/DispatchStrategy.h"
#include "VelmoraRate/TimeSource.h"
#include "VelmoraRate/VersionSource.h"

EmptyActionsSyncContainer::EmptyActionsSyncContainer(const QString& filePath, const QString& name,
    qint64 limit, std::shared_ptr<TimeSource> timeSource, std::shared_ptr<VersionSource> versionSource,
    std::shared_ptr<DispatchStrategy> dispatchStrategy)
    : m_queue("EmptyActionsSyncContainer." + name.toStdString())
    , m_storage(CodableStorage<Collection>::load(filePath, Collection(limit)))
    , m_timeSource(std::move(timeSource))
    , m_versionSource(std::move(versionSource))
    , m_dispatchStrategy(std::move(dispatchStrategy))
{
}

void EmptyActionsSyncContainer::add()
{
    // Taken before dispatching and captured by value, so the recorded time is that of the call,
    // however long the queue is busy.
    const EmptyUserAction action { m_timeSource->timeIntervalSince1970(), m_versionSource->version() };
    m_dispatchStrategy->dispatch(m_queue, [this, action] {
        m_storage.content().add(action);
        m_storage.save();
    });
}

QVariantMap EmptyActionsSyncContainer::dictionary()
{
    QVariantMap result;
    m_queue.sync([&] { result = m_storage.content().toDictionary(); });
    return result;
}
