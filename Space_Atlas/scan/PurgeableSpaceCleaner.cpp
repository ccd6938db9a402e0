/*
 * Keeps the purgeable-space items of scanned volumes up to date and runs the command that frees
 * such space. Volumes wait in m_stack and are read one at a time: updateNextVolume starts a
 * reading, whose end comes back to the main thread in readingEnded, which applies the size and
 * starts the next. A timer active only while the application is, and explicit updates, feed that
 * queue. A recovery runs beside it and reports through the recoveryDid methods, which pass its
 * news to the listener on the main thread. Callbacks hold the cleaner weakly, so a late one finds
 * it gone and does nothing.
 */
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceAlerts.h"
#include "Space_Atlas/scan/PurgeableSpaceCleanerListener.h"
#include "Space_Atlas/scan/RecoveryResultObject.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"
#include "platform/MainQueue.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// The volume root above the item, or null for a folder scan.
VolumeSystemItem* volumeRootOf(FileSystemItem* item)
{
    if (!item)
        return nullptr;
    FolderSystemItem* top = item->getTopParent();
    return top && top->isVol() ? static_cast<VolumeSystemItem*>(top) : nullptr;
}

// The result shares ownership with the item's own reference and only points to it as the derived
// type, so holding it keeps the item alive. Null for no item or one of another kind.
std::shared_ptr<SpecialSystemItem> specialRef(FileSystemItem* item)
{
    if (!item || item->kind() != FileSystemItemKind::Special)
        return nullptr;
    return std::shared_ptr<SpecialSystemItem>(item->ref(), static_cast<SpecialSystemItem*>(item));
}

} // namespace

std::shared_ptr<PurgeableSpaceCleaner> PurgeableSpaceCleaner::create()
{
    return create(Environment {});
}

std::shared_ptr<PurgeableSpaceCleaner> PurgeableSpaceCleaner::create(Environment environment)
{
    // Taken out before environment is moved into the cleaner.
    auto follow = environment.followActivation;
    auto cleaner = std::make_shared<PurgeableSpaceCleaner>(Private {}, std::move(environment));
    if (follow) {
        const std::weak_ptr<PurgeableSpaceCleaner> weak = cleaner;
        // Connected here rather than in the constructor, since the callback needs a weak pointer
        // and that exists only once a shared pointer owns the cleaner.
        cleaner->m_applicationState = follow([weak](bool active) {
            const std::shared_ptr<PurgeableSpaceCleaner> self = weak.lock();
            if (!self)
                return;
            if (active)
                self->didBecomeActive();
            else
                self->didResignActive();
        });
    }
    return cleaner;
}

// The last update counts from creation, so an activation soon after it does not start a refresh
// until the minimum gap has passed.
PurgeableSpaceCleaner::PurgeableSpaceCleaner(Private, Environment environment)
    : m_environment(std::move(environment))
    , m_scheduler(m_environment.scheduler ? m_environment.scheduler : &Scheduler::mainQueue())
    , m_lastUpdateDate(m_scheduler->nowMilliseconds())
{
    if (!m_environment.estimate)
        m_environment.estimate = PurgeableSpaceGetOperation::systemEstimate();
}

PurgeableSpaceCleaner::~PurgeableSpaceCleaner()
{
    // Without followActivation the connection was never made, and disconnecting an empty one does
    // nothing.
    QObject::disconnect(m_applicationState);
}

PurgeableSpaceCleaner::FreeUpCommand PurgeableSpaceCleaner::editionFreeUpCommand()
{
    return SPACE_ATLAS_TARGET == 0 ? FreeUpCommand::recoverInPlace : FreeUpCommand::openHowToPage;
}

// MARK: refresh

void PurgeableSpaceCleaner::didBecomeActive()
{
    m_timerRunning = true;
    // The new generation retires a tick still pending from an earlier activation; otherwise two
    // chains of ticks would run side by side.
    scheduleTimerTick(++m_timerGeneration);
    updatePurgeableSpaceForCachedVolumes();
}

void PurgeableSpaceCleaner::didResignActive()
{
    m_timerRunning = false;
    // The pending tick cannot be withdrawn, but it will find another generation and stop without
    // scheduling a successor.
    ++m_timerGeneration;
}

void PurgeableSpaceCleaner::scheduleTimerTick(std::uint64_t generation)
{
    const std::weak_ptr<PurgeableSpaceCleaner> weak = weak_from_this();
    m_scheduler->after(refreshIntervalMilliseconds, [weak, generation] {
        const std::shared_ptr<PurgeableSpaceCleaner> self = weak.lock();
        if (!self || self->m_timerGeneration != generation)
            return;
        // Each tick arms the next one, with the same generation, so the chain lasts until the
        // number changes.
        self->scheduleTimerTick(generation);
        self->updatePurgeableSpaceForCachedVolumes();
    });
}

void PurgeableSpaceCleaner::updatePurgeableSpaceForCachedVolumes()
{
    // Volumes still waiting from an earlier request will be read anyway, so nothing is added.
    if (!m_stack.empty())
        return;
    const qint64 now = m_scheduler->nowMilliseconds();
    // Activation and timer both come through here; the gap keeps quick switching between
    // applications from reading the volumes again each time. The date moves only when a refresh
    // really starts.
    if (now - m_lastUpdateDate <= minimumRefreshGapMilliseconds)
        return;
    m_lastUpdateDate = now;
    for (auto entry = m_cachedVolumes.begin(); entry != m_cachedVolumes.end();) {
        // The map does not keep trees alive. A volume whose tree is gone is dropped here, and the
        // others are held by the queue until their turn.
        if (ItemRef root = entry->second.lock()) {
            m_stack.push_back(std::move(root));
            ++entry;
        } else {
            entry = m_cachedVolumes.erase(entry);
        }
    }
    updateNextVolume();
}

void PurgeableSpaceCleaner::startObserveFor(FileSystemItem* item)
{
    if (VolumeSystemItem* root = volumeRootOf(item))
        m_cachedVolumes[root->getFullPath()] = root->ref();
}

void PurgeableSpaceCleaner::updateValueFor(FileSystemItem* item)
{
    VolumeSystemItem* root = volumeRootOf(item);
    if (!root)
        return;
    // Worked out before the push, which would make the queue non-empty. If a reading is running,
    // readingEnded will reach the new entry, and starting here as well would run two at once.
    const bool idle = m_stack.empty() && !m_curGetOperation;
    m_stack.push_back(root->ref());
    if (idle)
        updateNextVolume();
}

bool PurgeableSpaceCleaner::needUpdatePurgeableSpaceWithOldState(
    DoCollectionCurrentOperationState oldState, DoCollectionCurrentOperationState newState)
{
    using State = DoCollectionCurrentOperationState;
    // True when a move, removal or copy has just ended, the moment when free space on the volume
    // may have changed.
    return newState == State::none
        && (oldState == State::moving || oldState == State::removing || oldState == State::copying);
}

void PurgeableSpaceCleaner::updateNextVolume()
{
    // Loops only to skip volumes without a purgeable-space item; it leaves after starting one
    // reading or when the queue is empty.
    for (;;) {
        if (m_stack.empty()) {
            // Clearing the operation marks the cleaner as idle, which updateValueFor tests.
            m_curGetOperation.reset();
            return;
        }
        const ItemRef root = std::move(m_stack.front());
        m_stack.pop_front();
        FileSystemItem* item = static_cast<VolumeSystemItem*>(root.get())->purgeableSpaceItem();
        if (!item)
            continue;
        auto operation = std::make_shared<PurgeableSpaceGetOperation>(
            LocalPath::url(root->getFullPath()), m_environment.estimate);
        m_curGetOperation = operation;
        // The reading's queue holds nothing of the tree: the item is taken up again on the
        // main thread, if its tree is still there.
        const std::weak_ptr<PurgeableSpaceCleaner> weak = weak_from_this();
        const std::weak_ptr<FileSystemItem> weakItem = item->ref();
        operation->performWithCompletion([weak, weakItem](std::uint64_t value) {
            platform::MainQueue::async([weak, weakItem, value] {
                if (const std::shared_ptr<PurgeableSpaceCleaner> self = weak.lock())
                    self->readingEnded(weakItem, value);
            });
        });
        return;
    }
}

void PurgeableSpaceCleaner::readingEnded(const std::weak_ptr<FileSystemItem>& weakItem, std::uint64_t value)
{
    // The temporary lock lasts until specialRef has taken its own reference, so the item cannot
    // vanish in between.
    if (const std::shared_ptr<SpecialSystemItem> item = specialRef(weakItem.lock().get())) {
        auto result = std::make_shared<RecoveryResultObject>(item, Utilmod::signedBytes(value), [] {});
        const std::shared_ptr<PurgeableSpaceCleanerListener> listener = m_listener.lock();
        // If the listener's selected volume shows this very item, it receives the result and
        // applies it itself. Otherwise the new size is set in full at once. Nothing waits for a
        // plain reading, hence the empty completion.
        if (listener && listener->purgeableSpaceCleanerRequestItemForSelectedVolume() == item.get())
            listener->purgeableSpaceCleanerNotifyAboutPerformRecovery(std::move(result));
        else
            result->updateSizeWith(1.0);
    }
    // Runs even when the item is gone; otherwise one closed tree would stall the volumes behind
    // it.
    updateNextVolume();
}

// MARK: free-up

void PurgeableSpaceCleaner::setSpecialItem(SpecialSystemItem* item)
{
    m_specialItem = specialRef(item);
}

void PurgeableSpaceCleaner::freeUpPurgeableSpaceFor(SpecialSystemItem* item)
{
    // Remembered first, because the recovery's report carries only a size and looks the item up
    // again here. The reference is weak and does not keep the tree alive.
    setSpecialItem(item);
    // A command set in the environment takes precedence over the edition's own.
    if (m_environment.freeUpCommand.value_or(editionFreeUpCommand()) == FreeUpCommand::openHowToPage)
        openHowToPage();
    else
        startRecoveryFor(item);
}

void PurgeableSpaceCleaner::openHowToPage()
{
    // The outer optional tells whether the address was asked for, the inner one whether there is
    // any. A missing address is thus remembered too, and the provider is asked once.
    if (!m_howToPageUrl)
        m_howToPageUrl = m_environment.howToPageUrl ? m_environment.howToPageUrl() : std::nullopt;
    if (!*m_howToPageUrl)
        return;
    if (m_environment.openUrl)
        m_environment.openUrl(**m_howToPageUrl);
}

bool PurgeableSpaceCleaner::isProcessing() const
{
    return m_currentRecoveryOperation && m_currentRecoveryOperation->isProcessing();
}

void PurgeableSpaceCleaner::startRecoveryFor(SpecialSystemItem* item)
{
    if (!m_alerts || !item)
        return;
    // One recovery at a time: a second request only shows the alert and leaves the running one as
    // it is.
    if (isProcessing()) {
        m_alerts->showRecoveryNotCompleted();
        return;
    }
    const std::int64_t size = item->gettotalsize();
    // A size below zero must not reach the unsigned type, where -5 would turn into
    // 18446744073709551611 bytes.
    const std::uint64_t initial = size >= 1 ? std::uint64_t(size) : 0;
    FolderSystemItem* root = item->getTopParent();
    // The recovery works on the volume, so the path of the tree's top is used, and the item's own
    // path only when it has no top.
    const QString volumePath = QFile::decodeName(root ? root->getFullPath() : item->getFullPath());
    DiskSpaceRecoveryOperation::Environment environment;
    environment.service = m_environment.recoveryService;
    environment.estimate = m_environment.estimate;
    environment.availableCapacity = m_environment.availableCapacity;
    environment.scheduler = m_scheduler;
    m_currentRecoveryOperation
        = DiskSpaceRecoveryOperation::create(volumePath, initial, m_alerts, std::move(environment));
    // The cleaner owns the operation and hands itself over as a weak pointer, so the two do not
    // keep each other alive.
    m_currentRecoveryOperation->startWithListener(weak_from_this());
}

// True lets the collection action go on. While a recovery runs the answer is false, with or
// without alerts to explain it.
bool PurgeableSpaceCleaner::validateOnCanPerformWithAction(CollectionAction action)
{
    if (!isProcessing())
        return true;
    if (m_alerts)
        m_alerts->showCanPerformAlert(action);
    return false;
}

// MARK: the recovery's reports

void PurgeableSpaceCleaner::recoveryDidStart()
{
    const std::weak_ptr<PurgeableSpaceCleaner> weak = weak_from_this();
    platform::MainQueue::async([weak] {
        if (const std::shared_ptr<PurgeableSpaceCleaner> self = weak.lock())
            if (const std::shared_ptr<PurgeableSpaceCleanerListener> listener = self->m_listener.lock())
                listener->purgeableSpaceCleanerStateChanged(true);
    });
}

// Comes on the recovery's queue. The change and the action (which shows the result alert)
// belong to the main thread.
void PurgeableSpaceCleaner::recoveryDidFreeSpaceWithCurrentPurgeableSpace(
    std::uint64_t currentPurgeableSpace, std::function<void()> completion)
{
    const std::weak_ptr<PurgeableSpaceCleaner> weak = weak_from_this();
    platform::MainQueue::async([weak, currentPurgeableSpace, completion = std::move(completion)] {
        const std::shared_ptr<PurgeableSpaceCleaner> self = weak.lock();
        const std::shared_ptr<SpecialSystemItem> item = self ? self->m_specialItem.lock() : nullptr;
        // The tree or the cleaner has gone while the recovery ran. The completion is still called,
        // since the recovery ends through it.
        if (!item) {
            completion();
            return;
        }
        // The completion travels with the result. Given to the listener, it is the result's to
        // call, which is why that branch returns without calling it.
        auto result = std::make_shared<RecoveryResultObject>(
            item, Utilmod::signedBytes(currentPurgeableSpace), completion);
        if (const std::shared_ptr<PurgeableSpaceCleanerListener> listener = self->m_listener.lock()) {
            listener->purgeableSpaceCleanerNotifyAboutPerformRecovery(std::move(result));
            return;
        }
        // Nobody to animate it: the new size at once, and the recovery ends.
        result->updateSizeWith(1.0);
        completion();
    });
}

void PurgeableSpaceCleaner::recoveryDidFinish()
{
    // The counterpart of recoveryDidStart: the same hop to the main thread, now reporting false.
    const std::weak_ptr<PurgeableSpaceCleaner> weak = weak_from_this();
    platform::MainQueue::async([weak] {
        if (const std::shared_ptr<PurgeableSpaceCleaner> self = weak.lock())
            if (const std::shared_ptr<PurgeableSpaceCleanerListener> listener = self->m_listener.lock())
                listener->purgeableSpaceCleanerStateChanged(false);
    });
}
