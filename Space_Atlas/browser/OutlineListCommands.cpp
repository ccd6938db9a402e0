/*
 * Turns double clicks, menu actions and focus moves in a column into calls on the diagram and the
 * delegate. Both are held weakly, and a call whose target is gone is dropped. Menu actions run at
 * once on the current selection, while a double click is rate-limited and then queued on the
 * scheduler, which asks for access or starts the drill-in.
 */
#include "Space_Atlas/browser/OutlineListCommands.h"

#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListControllerDelegate.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "foundation/Scheduler.h"

#include <QPointer>

// The time starts at construction, so a double action within the first interval is ignored too.
OutlineListCommands::OutlineListCommands(OutlineListController& column, OutlineListRows& rows,
    OutlineListSelection& selection, Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_column(column)
    , m_rows(rows)
    , m_selection(selection)
    , m_scheduler(scheduler)
    , m_doubleActionTime(scheduler.nowMilliseconds())
{
}

void OutlineListCommands::setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate)
{
    m_delegate = std::move(delegate);
}

void OutlineListCommands::setDiagram(std::weak_ptr<ListsDiagram> diagram)
{
    m_diagram = std::move(diagram);
}

std::shared_ptr<ListsDiagram> OutlineListCommands::diagram() const
{
    return m_diagram.lock();
}

void OutlineListCommands::performDoubleActionForSelectedItem(int clickedRow)
{
    if (m_rows.isScanningSelectedVolume())
        return;
    if (const auto rowObject = m_rows.rowItem(clickedRow))
        performDoubleAction(rowObject);
}

void OutlineListCommands::performDoubleAction(const std::shared_ptr<OutlineListItem>& row)
{
    const qint64 now = m_scheduler.nowMilliseconds();
    // A gap exactly equal to the interval is still too short. Ignored attempts do not move the
    // stored time, so repeated clicking cannot extend the wait.
    if (now - m_doubleActionTime <= doubleActionIntervalMilliseconds)
        return;
    // Stamped before the row is checked, so a double action on a plain file also starts the
    // interval.
    m_doubleActionTime = now;
    if (!row || !row->systemItem())
        return;
    FileSystemItem* target = row->systemItem().get();
    // Plain files and packs are not drilled into.
    if (!target->asFolder() || target->isPack())
        return;
    // The tree item stays alive (and its tree) until the drill starts.
    ItemRef folder = row->systemItem();
    // The queued call may run after this object is destroyed; the guarded pointer is then null and
    // the call does nothing.
    QPointer<OutlineListCommands> self(this);
    m_scheduler.async([self, folder] {
        if (!self)
            return;
        FolderSystemItem* asFolder = folder->asFolder();
        // A true answer means the delegate has taken over and the drill is dropped. With a false
        // answer or no delegate, the drill goes ahead despite the denied access.
        if (folder->accessDenied()) {
            const auto delegate = self->m_delegate ? self->m_delegate->lock() : nullptr;
            if (delegate
                && delegate->outlineListControllerWantsToShowGrantAccessDialogueFor(
                    self->m_column, *asFolder))
                return;
        }
        if (const auto radial = self->diagram())
            radial->startDrillInAnimation(asFolder);
    });
}

bool OutlineListCommands::canPerformMainMenuAction(int action) const
{
    // The range test relies on the action values being contiguous, with revealInFileManager lowest
    // and getInfo highest. An action numbered outside that range would stay disabled.
    return action >= revealInFileManager && action <= getInfo && m_column.isFirstResponder();
}

void OutlineListCommands::performMainMenuAction(int action)
{
    const auto radial = diagram();
    if (!radial)
        return;
    // Reveal and info act on all selected rows and do nothing when there are no paths; quick look
    // ignores this list and takes the current row.
    const QByteArrayList paths = m_rows.pathsOf(m_selection.selectedRows());
    switch (action) {
    case revealInFileManager:
        if (!paths.isEmpty())
            radial->openFileItemsInFinder(paths);
        break;
    case quickLook:
        quickLookCurrentRow();
        break;
    case getInfo:
        if (!paths.isEmpty())
            radial->openItemInfoInFinder(paths);
        break;
    default:
        break;
    }
}

void OutlineListCommands::quickLookCurrentRow()
{
    // Needs both a current row and a living diagram, otherwise nothing opens.
    const auto rowObject = m_rows.rowItem(m_selection.currentSelectedRow());
    if (const auto radial = diagram(); radial && rowObject)
        radial->openQuickLookInFinder(rowObject->systemItem(), rowObject->path());
}

void OutlineListCommands::moveFocusToMenu()
{
    if (const auto delegate = m_delegate ? m_delegate->lock() : nullptr)
        delegate->moveFocusToMenu();
}
