/*
 * Builds a list widget with its helper objects, which share the same view and rows, and passes
 * outside collaborators on to the helpers that use them. New content comes in through show(),
 * which swaps the rows while selection reports are held back, then restores what the user had and
 * reports the change. Scan refreshes pass a time limit into that same path, while availability and
 * scan state changes repaint the existing rows. The helpers are built in dependency order, and the
 * destructor detaches the view from them before deleting it.
 */
#include "Space_Atlas/browser/OutlineListController.h"

#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineListCellDelegate.h"
#include "Space_Atlas/browser/OutlineListCollectionAdapter.h"
#include "Space_Atlas/browser/OutlineListCommands.h"
#include "Space_Atlas/browser/OutlineListInput.h"
#include "Space_Atlas/browser/OutlineListMenuSource.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/scan/ScanningInfoObserver.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "foundation/Scheduler.h"

#include <QApplication>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

OutlineListController::OutlineListController(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler)
    , m_lastUpdate(scheduler.nowMilliseconds())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_outlineView = new FolderOutlineView(this);
    m_outlineView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_outlineView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_outlineView);

    // The order matters: each helper takes references to objects made before it, so the rows come
    // first and the menu source, which needs the selection and the commands, comes last.
    m_rows = new OutlineListRows(*m_outlineView, this);
    m_selection = new OutlineListSelection(*this, *m_outlineView, *m_rows, scheduler, this);
    m_selection->attach();
    // A Qt view gets a new selection model when its model is replaced, so the selection has to
    // attach again or it would stay tied to the old one.
    m_rows->setModelReplaced([selection = m_selection] { selection->attach(); });
    m_commands = new OutlineListCommands(*this, *m_rows, *m_selection, scheduler, this);
    m_input = new OutlineListInput(*this, *m_outlineView, *m_rows, *m_commands, this);
    m_collectionAdapter = new OutlineListCollectionAdapter(*m_outlineView, *m_rows, *m_selection, this);
    m_menuSource = new OutlineListMenuSource(*this, *m_outlineView, *m_rows, *m_selection, *m_commands, this);

    m_rows->cellDelegate().cell().setListener(WeakReference<OutlineCellViewListener>(m_collectionAdapter));
    m_outlineView->setListener(WeakReference<HighlightedRowChangesListener>(m_input));
    m_outlineView->setDragSource(WeakReference<FolderOutlineDragSource>(m_collectionAdapter));
    // Wheel events of a scroll area arrive at its viewport, so the filter sits there and not on
    // the view itself.
    m_outlineView->viewport()->installEventFilter(this);
    connect(m_outlineView, &QAbstractItemView::doubleClicked, m_commands,
        [commands = m_commands](
            const QModelIndex& index) { commands->performDoubleActionForSelectedItem(index.row()); });

    m_emptyFolderLabel = new AttributedTextLabel(this);
    // The label lies over the list, so presses on it must fall through to what is beneath.
    m_emptyFolderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyFolderLabel->raise();
    updateEmptyLabel();
    m_emptyFolderLabel->setVisible(true);
}

OutlineListController::~OutlineListController()
{
    if (const auto& state = m_rows->scanningState())
        state->remove(this);
    // The list goes first, while this column is whole: nothing it reports on the way out
    // (a selection or focus change) reaches a half-destroyed column.
    m_outlineView->viewport()->removeEventFilter(this);
    // Clearing the listener and the drag source and cutting the signals silences the view toward
    // the helpers, which are still alive here and would otherwise answer its last events.
    m_outlineView->setListener(std::nullopt);
    m_outlineView->setDragSource(std::nullopt);
    m_outlineView->disconnect(m_commands);
    m_outlineView->disconnect(m_menuSource);
    if (QItemSelectionModel* selection = m_outlineView->selectionModel())
        selection->disconnect(m_selection);
    // Deleting a child widget removes it from its parent, so Qt does not delete it a second time.
    // The null pointer set afterwards is what eventFilter() tests before touching the viewport.
    delete m_outlineView;
    m_outlineView = nullptr;
}

void OutlineListController::setListener(std::optional<WeakReference<OutlineListControllerListener>> listener)
{
    // Two helpers report to the same listener, so the first gets a copy and only the last use
    // moves it.
    m_selection->setListener(listener);
    m_input->setListener(std::move(listener));
}

void OutlineListController::setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate)
{
    m_commands->setDelegate(std::move(delegate));
}

void OutlineListController::setListsDiagram(std::weak_ptr<ListsDiagram> diagram)
{
    m_selection->setDiagram(diagram);
    m_input->setDiagram(diagram);
    m_commands->setDiagram(std::move(diagram));
}

void OutlineListController::setCollection(std::optional<WeakReference<ListsCollectionActions>> collection)
{
    m_collectionAdapter->setCollection(std::move(collection));
}

void OutlineListController::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    m_rows->setSelectionRules(std::move(rules));
    // The pick order is dropped before the rebuild. The hovered item is looked up again after it,
    // because the same row number may then hold another item.
    m_selection->forgetOrder();
    m_rows->rebuild();
    m_input->refreshHoveredItem();
}

void OutlineListController::setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy)
{
    m_selection->setListProxy(std::move(proxy));
}

void OutlineListController::setScanningState(std::shared_ptr<ScanningInfoObserver> state)
{
    // The rows get the state first, because the label text below is chosen by asking them whether
    // the selected volume is being scanned. A null state is accepted and registers nothing.
    m_rows->setScanningState(state);
    if (state)
        state->add(WeakReference<ScanningStateObserverListener>(this));
    updateEmptyLabel();
    m_outlineView->viewport()->update();
}

void OutlineListController::setNextColumn(OutlineListController* next)
{
    // Both links are QPointers, so they read as null once the neighbour is deleted, and the arrow
    // keys then find no column to move to.
    m_nextColumn = next;
    if (next)
        next->m_prevColumn = this;
}

void OutlineListController::setAlphaValue(double alpha)
{
    m_alphaValue = alpha;
    // Zero hides the list and the label. A positive value brings back only the list; the label
    // returns at the next show() that leaves the column without rows.
    m_outlineView->setVisible(alpha > 0);
    if (alpha <= 0)
        m_emptyFolderLabel->setVisible(false);
}

// Content

void OutlineListController::show(FileSystemItem* newItem, ColumnAvailability availability, bool keepSelection)
{
    // The item pointer decides whether this is a refresh: the same pointer keeps the pick order
    // and scroll position, another one drops the order and does not restore the position.
    const bool sameFolder = newItem == m_rows->item();
    if (!sameFolder)
        m_selection->forgetOrder();
    m_rows->setColumnAvailability(availability);

    // Noted before the swap, since the reports at the end depend on the list going from empty to
    // filled or back.
    const bool hadRows = m_rows->hasRows();
    // The list still shows the old rows: what was selected is taken before they go.
    const OutlineListSelection::Remembered remembered
        = keepSelection ? m_selection->remember() : OutlineListSelection::Remembered {};
    const int scrollPosition = m_outlineView->verticalScrollBar()->value();
    // A reset clears the selection without telling; nothing is reported here either.
    m_selection->changeSilently([this, newItem] { m_rows->show(newItem); });
    if (!sameFolder)
        updateEmptyLabel();
    // A refresh of the same folder (the scan's sizes changed) keeps the user's place.
    if (sameFolder)
        m_outlineView->verticalScrollBar()->setValue(scrollPosition);
    m_emptyFolderLabel->setVisible(!m_rows->hasRows() && m_alphaValue > 0);

    if (keepSelection)
        m_selection->restore(remembered);
    m_input->refreshHoveredItem();

    // With the selection kept, a refresh from 12 rows to 15 makes neither call, and one from 0
    // rows to 15 calls listChanged(). Going from 12 rows to 0 reports an empty selection, in
    // addition to listChanged() when the selection was not kept.
    if ((!hadRows && m_rows->hasRows()) || !keepSelection)
        m_selection->listChanged();
    if (hadRows && !m_rows->hasRows())
        m_selection->reportNothingSelected();
}

void OutlineListController::updateAvailability(ColumnAvailability availability)
{
    if (availability == m_rows->columnAvailability())
        return;
    m_rows->setColumnAvailability(availability);
    reload(true);
}

void OutlineListController::reload(bool)
{
    // The rows stay the structure's; a reload redraws them (sizes, availability, marks).
    // The selection is kept as it is: the rows did not change.
    m_outlineView->viewport()->update();
    m_input->refreshHoveredItem();
}

void OutlineListController::updateDuringTheScanWithItem(FileSystemItem* folder)
{
    // At exactly 700 ms the call is still dropped; at 701 ms it goes through. The clock starts at
    // construction, so a new column waits as long before its first refresh.
    if (m_scheduler.nowMilliseconds() - m_lastUpdate <= scanRefreshIntervalMilliseconds)
        return;
    show(folder, ColumnAvailability::available(), true);
    // An empty column tries again at the next call.
    if (m_rows->hasRows())
        m_lastUpdate = m_scheduler.nowMilliseconds();
}

void OutlineListController::scanningStateChanged(ScanningStateObserver&)
{
    // The checkboxes follow the state (no collecting while the selected volume is scanned).
    reload(true);
    updateEmptyLabel();
}

void OutlineListController::updateEmptyLabel()
{
    const FileSystemItem* shown = m_rows->item();
    // Scanning wins over denied access, and denied access over plain emptiness. A column with no
    // item gets the empty text, since the null check comes before accessDenied().
    const QString text = m_rows->isScanningSelectedVolume() ? VolumeContentContainerLocalizable::scanningFolderLabel()
        : shown && shown->accessDenied() ? VolumeContentContainerLocalizable::inaccessibleFolderLabel()
                                         : VolumeContentContainerLocalizable::emptyFolderLabel();
    const auto color = FigmaColor::fromRawValue(99).value_or(FigmaColor::text_caption2__78percents_);
    const auto styler = TextStyleApplierGenerator::generate(color, FigmaTextStyle::style24);
    m_emptyFolderLabel->setAttributedStringValue(styler->convertString(MarkupBridge::prepareString(text)));
}

void OutlineListController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Leaves 12 pixels on each side, so a 257-pixel column gives a 233-pixel label. Below 24
    // pixels the label's width is held at 0 instead of going negative.
    m_emptyFolderLabel->setGeometry(12, 10, std::max(0, width() - 24), 24);
}

// Focus

void OutlineListController::activate(bool selectFirstRowIfNone)
{
    if (!m_rows->columnAvailability().isAvailable())
        return;
    // A hidden column does not take the focus, but its reports are still resumed and its first row
    // can still be selected.
    if (isVisible())
        m_outlineView->setFocus(Qt::OtherFocusReason);
    // Comes before the first row is selected, so that selection is made with reporting on.
    m_selection->resumeReports();
    if (selectFirstRowIfNone && !m_selection->hasSelection() && m_rows->hasRows())
        m_selection->selectRows({ 0 });
}

bool OutlineListController::isFirstResponder() const
{
    // The window's focus, which stays on the column while a menu is open over it.
    return m_outlineView->window()->focusWidget() == m_outlineView;
}

bool OutlineListController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && m_outlineView && watched == m_outlineView->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A gesture that matches the rule falls through to the list. Otherwise the event is
        // consumed, even with no target set, so the list does not scroll on it.
        if (!m_scrollRule.matches(*wheel)) {
            // Mainly sideways: the row of columns scrolls, not the rows.
            if (m_horizontalScrollTarget)
                QApplication::sendEvent(m_horizontalScrollTarget, wheel);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
