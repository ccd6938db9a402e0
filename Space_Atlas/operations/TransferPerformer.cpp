/*
 * Carries a list of items through one copy or move run on a work queue. performWithItems admits a
 * single start and queues run, which sets up the progress tasks, plans all names and then hands
 * the items to transferItem one by one. That method lets FileTransfer do the disk work, turns its
 * result into the item's state and notes the paths in RunPaths, which the completion report reads
 * later. Failures are put into words by transferError and stay with their item, so the run goes on
 * to the next one.
 */
#include "Space_Atlas/operations/TransferPerformer.h"

#include "Space_Atlas/operations/CopyNamePlanner.h"
#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/OperationCountProgressTask.h"
#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationPerformerListener.h"
#include "Space_Atlas/operations/OperationScheduler.h"
#include "Space_Atlas/operations/OperationTimerProgressTask.h"
#include "Space_Atlas/operations/PerformerProgress.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/VLError.h"
#include "Space_Atlas/texts/OperationsErrorsLocalizable.h"
#include "platform/LocalPath.h"

#include <QHash>

#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr double transferShare = 0.4;
constexpr double nameValidationShare = 0.2;
constexpr int missingSourceCode = 1001;

// The source entries a failed cross-device move left, named from the item's folder: a few by
// name, then how many more.
QString remainingText(const QByteArray& source, const QByteArrayList& remaining)
{
    constexpr qsizetype named = 5;
    // Cuts off the parent folder and its slash. For /home/a/x the folder /home/a has 7 characters,
    // plus 1 makes 8, so /home/a/x/b is shown as x/b. For /x the folder is "/" itself, whose slash
    // is already counted, so nothing is added.
    const qsizetype start = LocalPath::folderOf(source).size() + (source.count('/') > 1 ? 1 : 0);
    QStringList names;
    for (qsizetype index = 0; index < remaining.size() && index < named; ++index)
        names << QStringLiteral("\u201C%1\u201D").arg(LocalPath::elidedText(remaining[index].mid(start)));
    QString text = names.join(QStringLiteral(", "));
    // With 7 entries, five are named and " and 2 more" follows.
    if (remaining.size() > named)
        text += QStringLiteral(" and %1 more").arg(remaining.size() - named);
    return text.isEmpty() ? QStringLiteral("nothing that could be looked at") : text;
}

} // namespace

TransferPerformer::TransferPerformer(Mode mode, QUrl destinationFolder,
    std::shared_ptr<OperationScheduler> scheduler, std::shared_ptr<FileTransfer> transfer)
    : m_mode(mode)
    , m_destinationFolder(std::move(destinationFolder))
    , m_transfer(std::move(transfer))
    , m_transferTask(std::make_shared<OperationCountProgressTask>(transferShare))
    , m_nameValidationTask(std::make_shared<OperationCountProgressTask>(nameValidationShare))
    , m_progress(std::make_shared<PerformerProgress>(std::move(scheduler)))
{
}

TransferPerformer::~TransferPerformer() = default;

std::weak_ptr<OperationPerformerListener> TransferPerformer::listener() const
{
    // The lock is there because the progress report may read the listener on one thread while
    // setListener replaces it on another.
    std::lock_guard lock(m_sync);
    return m_listener;
}

void TransferPerformer::setListener(std::weak_ptr<OperationPerformerListener> listener)
{
    std::lock_guard lock(m_sync);
    m_listener = std::move(listener);
}

platform::SerialQueue& TransferPerformer::workQueue() const
{
    return m_mode == Mode::copy ? PerformerQueues::copyQueue() : PerformerQueues::moveQueue();
}

// The performer must be owned by a shared_ptr, as shared_from_this is used here and in run.
void TransferPerformer::performWithItems(
    std::vector<std::shared_ptr<OperationItem>> items, std::weak_ptr<OperationPerformerListener> listener)
{
    // One run per performer: a second start would report a second completion.
    if (m_started.exchange(true))
        return;
    setListener(listener);
    // The queued work holds the performer and a strong pointer to the listener, so both outlive
    // the wait in the queue even if the caller lets go of them.
    workQueue().async(
        [self = shared_from_this(), items = std::move(items), listener = listener.lock()]() mutable {
            self->run(std::move(items), std::move(listener));
        });
}

void TransferPerformer::run(std::vector<std::shared_ptr<OperationItem>> items,
    std::shared_ptr<OperationPerformerListener> startListener)
{
    // Shared with the completion closure, which may run after this method has returned.
    const auto paths = std::make_shared<RunPaths>();
    const std::int64_t count = std::int64_t(items.size());

    // The completion report keeps the listener of the start until it has run.
    auto completion = [startListener, items, paths] {
        if (!startListener)
            return;
        // The lists are copied under the lock and reported without it, so the listener's code
        // never runs while the lock is held.
        QByteArrayList removed;
        QByteArrayList processed;
        {
            std::lock_guard lock(paths->lock);
            removed = paths->removed;
            processed = paths->processed;
        }
        startListener->operationPerformerDidCompleteItems(items, removed, processed);
    };
    // Weak, so that the report by itself does not keep the performer alive. It looks the listener
    // up each time, so progress goes to the one set last, while completion goes to the one given
    // at the start.
    const std::weak_ptr<TransferPerformer> weakSelf = weak_from_this();
    auto report = [weakSelf](double progress) {
        const std::shared_ptr<TransferPerformer> self = weakSelf.lock();
        if (!self)
            return;
        if (const std::shared_ptr<OperationPerformerListener> listener = self->listener().lock())
            listener->operationPerformerDidUpdateProgress(self.get(), progress);
    };
    // Both totals are set before m_progress starts, so that progress is measured against the real
    // number of items from the beginning.
    m_transferTask->setTotalCount(count);
    m_nameValidationTask->setTotalCount(count);
    const std::shared_ptr<OperationTimerProgressTask> timerTask = m_progress->startTimerTask();
    m_progress->start(
        { m_transferTask, m_nameValidationTask, timerTask }, report, completion, shared_from_this());
    // The return comes after the start on purpose: with an empty list the closures have already
    // been handed to m_progress.
    if (count == 0)
        return;

    const QByteArray folder = LocalPath::fromUrl(m_destinationFolder);

    // First pass: a destination for every item, without touching the disk.
    CopyNamePlanner planner(folder);
    QHash<QByteArray, QByteArray> plan;
    plan.reserve(items.size());
    for (const std::shared_ptr<OperationItem>& item : items) {
        const QByteArray& source = item->path();
        // Keyed by the source path, so a path listed twice keeps just the name planned last.
        plan.insert(source, planner.plan(LocalPath::fileName(source)));
        m_nameValidationTask->incrementCompleted(1);
    }

    // Second pass: one item at a time, in list order.
    for (const std::shared_ptr<OperationItem>& item : items) {
        // Items that already succeeded are left alone, so a list can be run again for its failed
        // ones. When startsItems() turns false, the rest is passed over with its state untouched.
        if (!item->state().isSuccess() && PerformerQueues::startsItems())
            transferItem(*item, folder, plan.value(item->path()), planner, *paths);
        // Counted even when the item was skipped or failed; otherwise this share would never fill
        // and the completion report would not come.
        m_transferTask->incrementCompleted(1);
    }
}

void TransferPerformer::transferItem(OperationItem& item, const QByteArray& folder,
    const QByteArray& plannedName, CopyNamePlanner& planner, RunPaths& paths)
{
    const bool copying = m_mode == Mode::copy;
    const QByteArray& source = item.path();
    const QByteArray name = LocalPath::fileName(source);
    // A source that is gone is listed as removed as well as processed, in both modes, although the
    // item itself is marked as failed.
    if (FileTransfer::nothingAt(source)) {
        const QString text = copying ? OperationsErrorsLocalizable::cannotCopyFileNotExist()
                                     : OperationsErrorsLocalizable::cannotMoveFileNotExist();
        item.updateState(OperationResult::failed(VLError::error(missingSourceCode, text)));
        std::lock_guard lock(paths.lock);
        paths.removed.append(source);
        paths.processed.append(source);
        return;
    }
    item.noteWhatIsActedOn();
    const QByteArray destination = LocalPath::joined(folder, plannedName);
    FileTransfer::Result result;
    // Only a move can have a kept copy: all data arrived but the source could not be fully
    // removed.
    const std::optional<QByteArray> keptCopy = copying ? std::nullopt : item.keptCopy();
    // The kept copy is checked on disk first. If it has disappeared meanwhile, the whole move is
    // done again.
    if (keptCopy && !FileTransfer::nothingAt(*keptCopy)) {
        // An earlier run left the complete copy: only the source's removal is left to do.
        result = m_transfer->finishMove(source, *keptCopy);
    } else {
        // Someone may take the planned name while the item is copied: then the next free one.
        const FileTransfer::NextName nextName
            = [&](const QByteArray& taken) { return planner.next(name, taken); };
        // A path without a last component, such as "/", has no name to store under and fails with
        // EINVAL before anything is touched.
        result = name.isEmpty() ? FileTransfer::Result::failure(EINVAL)
            : copying           ? m_transfer->copyItem(source, destination, nextName)
                                : m_transfer->moveItem(source, destination, nextName);
    }
    // Set after every attempt: a move that left its copy stores the place for the next run, and
    // any other outcome clears an older one.
    item.setKeptCopy(result.copyKept ? std::optional<QByteArray>(result.placedAt) : std::nullopt);
    // A failed item gets into neither list, even if its copy was completed.
    if (!result.ok()) {
        item.updateState(OperationResult::failed(transferError(source, destination, result)));
        return;
    }
    const QByteArray newName = LocalPath::fileName(result.placedAt);
    std::optional<WarningMessage> warning;
    // Compared with the source's own name and not the planned one, so the warning covers a name
    // changed while planning as well as one changed during the transfer.
    if (newName != name) {
        const QString oldText = LocalPath::displayText(name);
        const QString newText = LocalPath::displayText(newName);
        warning = copying ? WarningMessage(OperationsErrorsLocalizable::copiedFileWasRenamedWarningTitle(),
                      OperationsErrorsLocalizable::copiedFileRenamedWarningDescriptionWithOriginalName(
                          oldText, newText))
                          : WarningMessage(OperationsErrorsLocalizable::movedFileWasRenamedWarningTitle(),
                              OperationsErrorsLocalizable::movedFileRenamedWarningDescriptionWithOriginalName(
                                  oldText, newText));
    }
    item.updateState(OperationResult::success(warning), LocalPath::url(result.placedAt));
    std::lock_guard lock(paths.lock);
    // A copy leaves its source in place, so only a move reports the path as removed; both report
    // it as processed.
    if (!copying)
        paths.removed.append(source);
    paths.processed.append(source);
}

// The cases go from the most specific to the general. A kept copy comes first, since there the
// transfer worked and the error is about removing the source.
OperationError TransferPerformer::transferError(
    const QByteArray& source, const QByteArray& destination, const FileTransfer::Result& result) const
{
    const QString name = LocalPath::displayText(LocalPath::fileName(source));
    const bool copying = m_mode == Mode::copy;
    QString text;
    if (result.copyKept) {
        // All values go into one arg call, which replaces the markers in a single pass, so a file
        // name that contains "%2" is not filled in by mistake.
        text = QStringLiteral(
            "\u201C%1\u201D was copied completely to \u201C%2\u201D, but not all of it could "
            "be removed from its folder: %3. Still there: %4.")
                   .arg(name, LocalPath::elidedText(result.placedAt), qt_error_string(result.error),
                       remainingText(source, result.remaining));
    } else if (!result.mountPoint.isEmpty()) {
        text = (copying
                ? QStringLiteral(
                    "\u201C%1\u201D can't be copied: another volume is mounted at \u201C%2\u201D "
                    "inside it. Nothing was copied.")
                : QStringLiteral("\u201C%1\u201D can't be moved: another volume is mounted at \u201C%2\u201D "
                                 "inside it. Nothing was moved."))
                   .arg(name, LocalPath::elidedText(result.mountPoint));
    } else if (result.error == EINVAL && FileTransfer::isInside(destination, source)) {
        text = (copying ? QStringLiteral("\u201C%1\u201D can't be copied into itself or a folder inside it.")
                        : QStringLiteral("\u201C%1\u201D can't be moved into itself or a folder inside it."))
                   .arg(name);
    } else {
        text = (copying ? QStringLiteral("\u201C%1\u201D couldn't be copied: %2.")
                        : QStringLiteral("\u201C%1\u201D couldn't be moved: %2."))
                   .arg(name, qt_error_string(result.error));
    }
    if (!result.leftovers.isEmpty()) {
        // Added to whichever text was chosen above. The leftovers belong to the unfinished copy,
        // so their names are cut relative to the destination's folder.
        text += QStringLiteral(" Part of the unfinished copy could not be removed: %1.")
                    .arg(remainingText(destination, result.leftovers));
    }
    // The code is the plain errno value, in the POSIX domain.
    return OperationError(OperationError::posixDomain, result.error, text);
}
