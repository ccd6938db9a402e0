/*
 * Keeps the removal log itself and sets up the recovery, launch and rate logs in the same folder.
 * A removal is stamped on the caller's thread, then added and saved in a task on the removal
 * queue; reading goes through that same queue, so the collection is not touched from two threads
 * at once.
 */
#include "VelmoraRate/UserActionsAnalyticsManager.h"

#include "VelmoraRate/DispatchStrategy.h"
#include "VelmoraRate/TimeSource.h"
#include "VelmoraRate/VersionSource.h"

#include <QDir>

namespace {

constexpr qint64 userActionsLimit = 100;

} // namespace

// The shared sources are moved into members first, and the containers below take them from those
// members; the declaration order in the class must keep it so.
UserActionsAnalyticsManager::UserActionsAnalyticsManager(const QString& folder,
    std::shared_ptr<TimeSource> timeSource, std::shared_ptr<DispatchStrategy> dispatchStrategy,
    std::shared_ptr<VersionSource> versionSource)
    : m_timeSource(std::move(timeSource))
    , m_versionSource(std::move(versionSource))
    , m_dispatchStrategy(std::move(dispatchStrategy))
    , m_removeActionsQueue("removeActions")
    , m_removeActions(CodableStorage<RemoveUserActionsCollection>::load(
          QDir(folder).filePath(QStringLiteral("removed.logs")),
          RemoveUserActionsCollection(userActionsLimit)))
    , m_recoveryActions(QDir(folder).filePath(QStringLiteral("recovery.logs")), QStringLiteral("recovery"),
          userActionsLimit, m_timeSource, m_versionSource, m_dispatchStrategy)
    , m_launchActions(QDir(folder).filePath(QStringLiteral("launch.logs")), QStringLiteral("launch"),
          userActionsLimit, m_timeSource, m_versionSource, m_dispatchStrategy)
    , m_rateActions(
          folder, rateLogIdentifier, userActionsLimit, m_timeSource, m_versionSource, m_dispatchStrategy)
{
}

void UserActionsAnalyticsManager::addRemoveAction(bool success, bool containsPL, bool containsRegularFiles)
{
    // Time and version are taken before dispatching, so a wait in the queue does not shift them.
    // The task copies the record but uses this manager, which must still be alive when it runs.
    const RemoveCompletionUserAction action { success, containsPL, containsRegularFiles,
        m_timeSource->timeIntervalSince1970(), m_versionSource->version() };
    m_dispatchStrategy->dispatch(m_removeActionsQueue, [this, action] {
        m_removeActions.content().add(action);
        m_removeActions.save();
    });
}

QVariantMap UserActionsAnalyticsManager::removeDictionary()
{
    QVariantMap result;
    m_removeActionsQueue.sync([&] { result = m_removeActions.content().toDictionary(); });
    return result;
}
