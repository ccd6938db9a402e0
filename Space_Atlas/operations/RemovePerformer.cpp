/*
 * Moves items to the Trash on a queue of worker threads and reports progress and the result to a
 * listener. performWithItems starts one job per item; the job that finishes last runs
 * finishRemoving, which passes the items the Trash refused to the privileged remover, if there is
 * one. The remover answers through onRemovedInfosChecked, which turns failures into successes. The
 * counting task gets one step per item and one for that final stage, so the removed paths are
 * reported after the remover is done. Jobs add to the failed items and the removed paths under
 * m_sync.
 */
#include "Space_Atlas/operations/RemovePerformer.h"

#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/OperationCountProgressTask.h"
#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationPerformerListener.h"
#include "Space_Atlas/operations/OperationScheduler.h"
#include "Space_Atlas/operations/OperationTimerProgressTask.h"
#include "Space_Atlas/operations/PerformerProgress.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/PrivilegedRemover.h"
#include "platform/LocalPath.h"

#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr double countShare = 0.6;

// Both paths name one existing item (the Trash folder reached through another spelling).
bool sameFile(const QByteArray& first, const QByteArray& second)
{
    // stat follows symbolic links, so two spellings of one folder compare equal. An inode number
    // is unique within one device, hence both are compared. If either path can't be read, the
    // answer is false.
    struct stat a { };
    struct stat b { };
    return ::stat(first.constData(), &a) == 0 && ::stat(second.constData(), &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}

} // namespace

std::shared_ptr<RemovePerformer> RemovePerformer::create(QUrl destinationFolder,
    std::shared_ptr<PrivilegedRemover> privilegedRemover, std::shared_ptr<OperationScheduler> scheduler,
    Trasher trasher)
{
    // A shared pointer has to own the performer, because performWithItems calls shared_from_this.
    // A null scheduler and an empty trasher are replaced by the standard ones; a null privileged
    // remover is kept, and then refused items stay failed.
    return std::shared_ptr<RemovePerformer>(new RemovePerformer(std::move(destinationFolder),
        std::move(privilegedRemover), scheduler ? std::move(scheduler) : OperationScheduler::standard(),
        trasher ? std::move(trasher) : Trasher(&platform::Trash::trashItem)));
}

RemovePerformer::RemovePerformer(QUrl destinationFolder, std::shared_ptr<PrivilegedRemover> privilegedRemover,
    std::shared_ptr<OperationScheduler> scheduler, Trasher trasher)
    : m_destinationFolder(std::move(destinationFolder))
    , m_privilegedRemover(std::move(privilegedRemover))
    , m_trasher(std::move(trasher))
    , m_generalProgressTask(std::make_shared<OperationCountProgressTask>(countShare))
    , m_progress(std::make_shared<PerformerProgress>(std::move(scheduler)))
{
}

RemovePerformer::~RemovePerformer() = default;

std::weak_ptr<OperationPerformerListener> RemovePerformer::listener() const
{
    // Returns a copy made under the lock, so the listener is called with m_sync released.
    std::lock_guard lock(m_sync);
    return m_listener;
}

void RemovePerformer::setListener(std::weak_ptr<OperationPerformerListener> listener)
{
    std::lock_guard lock(m_sync);
    m_listener = std::move(listener);
}

void RemovePerformer::performWithItems(
    std::vector<std::shared_ptr<OperationItem>> items, std::weak_ptr<OperationPerformerListener> listener)
{
    // One run per performer: a second start would report a second completion.
    if (m_started.exchange(true))
        return;
    setListener(std::move(listener));
    m_items = std::move(items);
    const std::size_t count = m_items.size();

    // The extra step belongs to finishRemoving: 3 items make a total of 4, so the count stands at
    // 3 of 4 until the final stage is over.
    m_generalProgressTask->setTotalCount(std::int64_t(count) + 1);
    const std::shared_ptr<OperationTimerProgressTask> timerTask = m_progress->startTimerTask();

    const std::weak_ptr<RemovePerformer> weakSelf = weak_from_this();
    // The callbacks go to m_progress, which this object holds, so they refer to it weakly; a
    // strong pointer stored there would keep the performer alive through itself.
    auto report = [weakSelf](double progress) {
        const std::shared_ptr<RemovePerformer> self = weakSelf.lock();
        if (!self)
            return;
        if (const std::shared_ptr<OperationPerformerListener> listener = self->listener().lock())
            listener->operationPerformerDidUpdateProgress(self.get(), progress);
    };
    auto completion = [weakSelf] {
        const std::shared_ptr<RemovePerformer> self = weakSelf.lock();
        if (!self)
            return;
        const std::shared_ptr<OperationPerformerListener> listener = self->listener().lock();
        if (!listener)
            return;
        QByteArrayList removed;
        {
            // The paths are copied under the lock and the listener is called after it is released.
            // A removal has one list to report, so it fills both path arguments.
            std::lock_guard lock(self->m_sync);
            removed = self->m_removedPaths;
        }
        listener->operationPerformerDidCompleteItems(self->m_items, removed, removed);
    };
    m_progress->start({ m_generalProgressTask, timerTask }, report, completion, shared_from_this());

    const std::shared_ptr<RemovePerformer> self = shared_from_this();
    QThreadPool& queue = PerformerQueues::removeQueue();
    // With no items no job would call itemFinished, so the final step is queued directly.
    if (count == 0) {
        queue.start([self] { self->finishRemoving(); });
        return;
    }
    // Set before the first job is queued: a quick job could otherwise count down from a number not
    // yet there.
    m_remaining = count;
    for (const std::shared_ptr<OperationItem>& item : m_items) {
        queue.start([self, item] {
            self->removeItem(item);
            self->itemFinished();
        });
    }
}

// fetch_sub returns the value before the subtraction: with 3 items the jobs see 3, 2 and 1, and
// the one that sees 1 goes on.
void RemovePerformer::itemFinished()
{
    // The last item to finish runs the final step, so it sees every result.
    if (m_remaining.fetch_sub(1) == 1)
        finishRemoving();
}

void RemovePerformer::removeItem(const std::shared_ptr<OperationItem>& item)
{
    // An item that already succeeded, or that the queues don't let start, keeps its state but is
    // still counted below.
    if (!item->state().isSuccess() && PerformerQueues::startsItems()) {
        const QByteArray& path = item->path();
        // An item that is already gone counts as removed.
        if (FileTransfer::nothingAt(path)) {
            item->updateState(OperationResult::success());
            std::lock_guard lock(m_sync);
            m_removedPaths.append(path);
        } else if (const QByteArray point = FileTransfer::mountPointWithin(path); !point.isEmpty()) {
            // The Trash would take the mounted volume along, and emptying it would erase it.
            // Administrator rights change nothing about that: the item is not escalated.
            item->updateState(OperationResult::failed(mountPointError(path, point)));
        } else {
            // Called while the item is still at its path; after the Trash call it may be gone from
            // there.
            item->noteWhatIsActedOn();
            const platform::Trash::Result result = m_trasher(path);
            if (result.ok()) {
                item->updateState(OperationResult::success(), LocalPath::url(result.trashedPath));
                std::lock_guard lock(m_sync);
                m_removedPaths.append(path);
            } else {
                // This failure may be provisional: the item goes into m_failed, which
                // finishRemoving offers to the privileged remover.
                item->updateState(OperationResult::failed(trashError(path, result)));
                std::lock_guard lock(m_sync);
                m_failed.push_back(item);
            }
        }
    }
    m_generalProgressTask->incrementCompleted(1);
}

// Runs after the last item is done, so m_failed no longer grows and is read without the lock.
void RemovePerformer::finishRemoving()
{
    if (m_privilegedRemover && !m_failed.empty()) {
        const std::weak_ptr<RemovePerformer> weakSelf = weak_from_this();
        // The last step counts only when the remover is done with the items.
        m_privilegedRemover->removeItems(m_failed, weakSelf, [weakSelf] {
            if (const std::shared_ptr<RemovePerformer> self = weakSelf.lock())
                self->m_generalProgressTask->incrementCompleted(1);
        });
        return;
    }
    m_generalProgressTask->incrementCompleted(1);
}

void RemovePerformer::onRemovedInfosChecked(const std::vector<RemovedInfo>& infos)
{
    for (const RemovedInfo& info : infos) {
        if (!info.item)
            continue;
        {
            std::lock_guard lock(m_sync);
            const bool failedHere = std::find(m_failed.begin(), m_failed.end(), info.item) != m_failed.end();
            // Accepts an item once, and only if its Trash attempt here failed, so a repeated or
            // unknown entry changes nothing.
            if (!failedHere || m_removedPaths.contains(info.item->path()))
                continue;
            m_removedPaths.append(info.item->path());
        }
        // The item's real place when the remover knows it; never the Trash folder itself,
        // which would read as an item named after the Trash in the Trash's parent.
        std::optional<QUrl> place;
        if (info.trashedPath && !info.trashedPath->isEmpty()
            && !sameFile(*info.trashedPath, LocalPath::fromUrl(m_destinationFolder)))
            place = LocalPath::url(*info.trashedPath);
        info.item->updateState(OperationResult::success(), place);
    }
}

// A refusal changes nothing here: the items keep the failure removeItem gave them.
void RemovePerformer::onUserNotGrantedControlToFinder(const OperationError&) { }

OperationError RemovePerformer::mountPointError(const QByteArray& path, const QByteArray& mountPoint)
{
    return OperationError(OperationError::posixDomain, EXDEV,
        QStringLiteral("\u201C%1\u201D can't be moved to the Trash: another volume is mounted at \u201C%2\u201D "
                       "inside it. Nothing was moved.")
            .arg(LocalPath::displayText(LocalPath::fileName(path)), LocalPath::elidedText(mountPoint)));
}

OperationError RemovePerformer::trashError(const QByteArray& path, const platform::Trash::Result& result)
{
    using Blocker = platform::Trash::Blocker;
    const QString name = LocalPath::displayText(LocalPath::fileName(path));
    const QString folder = LocalPath::elidedText(result.failedFolder);
    QString cause;
    switch (result.blocker) {
    case Blocker::itemLocked:
        cause = QStringLiteral("it is locked (its immutable or append-only flag is set)");
        break;
    case Blocker::folderLocked:
        cause = QStringLiteral("its folder \u201C%1\u201D is locked (its immutable or append-only flag is set)").arg(folder);
        break;
    case Blocker::folderNotWritable:
        cause = QStringLiteral("you may not change its folder \u201C%1\u201D").arg(folder);
        break;
    case Blocker::itemNotWritable:
        cause = QStringLiteral("you may not change the folder itself");
        break;
    case Blocker::otherUsersItem:
        cause = QStringLiteral("it belongs to another user, and its folder \u201C%1\u201D lets only an item's owner "
                               "move it")
                    .arg(folder);
        break;
    case Blocker::none:
        // The step and its folder tell the user what to mend (a trash folder that is a file,
        // a full or read-only disk).
        cause = qt_error_string(result.error);
        // With the step "create", the folder "T" and the error ENOSPC, the cause becomes: couldn't
        // create “T”: No space left on device.
        if (!result.failedStep.isEmpty()) {
            const QString step = result.failedFolder.isEmpty()
                ? result.failedStep
                : QStringLiteral("%1 \u201C%2\u201D").arg(result.failedStep, folder);
            cause = QStringLiteral("couldn't %1: %2").arg(step, cause);
        }
        break;
    }
    // arg with two texts fills both places in one pass, so a name that contains "%2" is shown as
    // it is.
    return OperationError(OperationError::posixDomain, result.error,
        QStringLiteral("\u201C%1\u201D couldn't be moved to the Trash: %2.").arg(name, cause));
}
