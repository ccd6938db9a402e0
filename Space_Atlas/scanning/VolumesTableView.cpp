/*
 * Draws a table's selection as one rounded layer and animates it between rows. A selection request
 * reaches selectRowIndexes, which updates the selection model, computes the layer's frame and
 * either places the layer at once or starts a slide. A slide is a chain of scheduler callbacks,
 * each moving the layer and booking the next, until selectionSlideEnded tells the delegate. The
 * layer is kept as a size and a centre in content coordinates, so scrolling changes only where
 * paintEvent draws it.
 */
#include "Space_Atlas/scanning/VolumesTableView.h"

#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "Space_Atlas/scanning/VolumeItemRowView.h"
#include "Space_Atlas/scanning/VolumesSelectionModel.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "foundation/Scheduler.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Core Animation's ease-out timing.
QEasingCurve easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The curve starts fast and slows down; it begins at 0 and ends at 1, so a slide starts and
    // stops exactly on its two positions.
    curve.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace

VolumesTableView::VolumesTableView(QWidget* parent)
    : QTableView(parent)
    , m_scheduler(&Scheduler::mainQueue())
    , m_slideCurve(easeOut())
{
    setItemDelegate(new VolumeItemRowView(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Lifts the style's minimum row height, so that ResizeToContents can make a row as low as its
    // contents ask.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The sliding layer is the only selection drawn.
    QPalette palette = this->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Highlight, Qt::transparent);
        palette.setColor(group, QPalette::Base, Qt::transparent);
        palette.setColor(group, QPalette::AlternateBase, Qt::transparent);
    }
    setPalette(palette);
    // Not opaque: the window's background shows through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
}

VolumesTableView::~VolumesTableView() = default;

// The base class installs a plain selection model of its own with each new model, so the custom
// one has to be set after that call. The previous selection model is not deleted by Qt and is
// released here, later rather than at once in case it is still in use up the call stack.
void VolumesTableView::setModel(QAbstractItemModel* model)
{
    QItemSelectionModel* previous = selectionModel();
    QTableView::setModel(model);
    m_selectionModel = model ? new VolumesSelectionModel(model, this) : nullptr;
    if (m_selectionModel) {
        setSelectionModel(m_selectionModel);
        connect(m_selectionModel, &QItemSelectionModel::selectionChanged, this,
            &VolumesTableView::updateCellsSelection);
    }
    if (previous && previous != selectionModel())
        previous->deleteLater();
}

// The selection model lists rows in no promised order, so the lowest is searched for: rows 4 and 2
// give 2. None is returned without a selection.
std::optional<int> VolumesTableView::selectedRow() const
{
    if (!selectionModel())
        return std::nullopt;
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    int first = rows.first().row();
    for (const QModelIndex& index : rows)
        first = std::min(first, index.row());
    return first;
}

// The animation flag holds just for this one request, which selectRowIndexes handles before select
// returns. It then goes back to true, so that clicks and keys slide the layer.
void VolumesTableView::selectRow(int row, bool animated)
{
    m_enableAnimation = animated;
    if (m_selectionModel)
        m_selectionModel->select(
            model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_enableAnimation = true;
}

void VolumesTableView::selectRowIndexes(const QList<int>& rows, bool extendSelection)
{
    if (!m_selectionModel)
        return;
    const std::optional<int> first = rows.isEmpty() ? std::nullopt : std::optional<int>(rows.first());
    // Must be worked out before m_currentSelectedRow is overwritten. With row 3 remembered, a
    // request for 3 is no change and a request for 5 is one; with nothing remembered, each request
    // counts as a change.
    const bool changed = !m_currentSelectedRow || !rows.contains(*m_currentSelectedRow);
    // A request dropped during the slide is not remembered either: otherwise a second
    // click on the dropped row would look like no change and never reach the delegate.
    if (m_isSelectionMoving)
        return;
    m_currentSelectedRow = first;

    QItemSelection selection;
    for (int row : rows)
        selection.select(model()->index(row, 0), model()->index(row, model()->columnCount() - 1));
    const auto command = (extendSelection ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect)
        | QItemSelectionModel::Rows;
    // Goes through applySelection because an ordinary select would come back to this method.
    m_selectionModel->applySelection(selection, command);
    // The current index is where keyboard moves start, so it follows the selection. The qualified
    // call bypasses any override in VolumesSelectionModel, and NoUpdate leaves the selected rows
    // alone.
    if (first && m_selectionModel->currentIndex().row() != *first)
        m_selectionModel->QItemSelectionModel::setCurrentIndex(
            model()->index(*first, 0), QItemSelectionModel::NoUpdate);

    // The layer goes to the lowest selected row, which can differ from the requested one when the
    // selection is extended. If nothing is selected, the layer stays as it is and the delegate is
    // not told.
    const std::optional<int> selected = selectedRow();
    if (!selected)
        return;
    const QRectF frame = layerFrameForRow(*selected);
    m_layerSize = frame.size();
    const QPointF target = frame.center();
    // An unchanged row slides as well, but the delegate then hears nothing at the end.
    if (m_enableAnimation) {
        slideLayerTo(target, changed);
        return;
    }
    m_layerPosition = target;
    viewport()->update();
    if (changed)
        tellSelectionChanged();
}

// Starts from wherever the layer is now. The changed flag is stored because the delegate is told
// only at the end, long after the caller has returned.
void VolumesTableView::slideLayerTo(QPointF target, bool changed)
{
    m_isSelectionMoving = true;
    m_slideChanged = changed;
    m_slideFrom = m_layerPosition;
    m_slideTo = target;
    m_slideStart = m_scheduler->nowMilliseconds();
    ++m_slideNumber;
    scheduleSlideFrame();
}

void VolumesTableView::scheduleSlideFrame()
{
    // The last frame falls on the slide's end, not up to a frame after it.
    const qint64 left = m_slideStart + slideMilliseconds - m_scheduler->nowMilliseconds();
    // After 144 ms, 6 ms are left, so the last frame waits 6 ms instead of 16. An overdue slide
    // gives a negative rest, which becomes 0.
    const int delay = int(std::clamp<qint64>(left, 0, slideFrameMilliseconds));
    // The callback may outlive the view, hence the QPointer.
    m_scheduler->after(delay, [view = QPointer<VolumesTableView>(this), number = m_slideNumber] {
        if (view && view->m_isSelectionMoving && view->m_slideNumber == number)
            view->slideFrame();
    });
}

void VolumesTableView::slideFrame()
{
    // Progress comes from the clock and not from a count of frames, so late callbacks make the
    // slide coarser but not longer. At 75 ms the curve is given 0.5 and the layer is already past
    // the middle of its way.
    const qint64 elapsed = m_scheduler->nowMilliseconds() - m_slideStart;
    if (elapsed >= slideMilliseconds) {
        selectionSlideEnded();
        return;
    }
    const qreal progress = m_slideCurve.valueForProgress(qreal(elapsed) / slideMilliseconds);
    m_layerPosition = m_slideFrom + (m_slideTo - m_slideFrom) * progress;
    viewport()->update();
    scheduleSlideFrame();
}

void VolumesTableView::selectionSlideEnded()
{
    // Sets the exact target, since the last computed frame lies short of it. The moving flag is
    // cleared before the delegate is told; otherwise a selection made by the delegate would be
    // dropped.
    m_layerPosition = m_slideTo;
    m_isSelectionMoving = false;
    viewport()->update();
    if (m_slideChanged)
        tellSelectionChanged();
}

void VolumesTableView::tellSelectionChanged()
{
    if (!m_selectionDelegate)
        return;
    if (const auto delegate = m_selectionDelegate->lock())
        delegate->onTableViewSelectionChanged(*this);
}

QRectF VolumesTableView::layerFrameForRow(int row) const
{
    const QModelIndex index = model()->index(row, 0);
    QRect rect = visualRect(index);
    rect.setWidth(viewport()->width());
    // visualRect is relative to the scrolled viewport; adding the offsets turns it into content
    // coordinates. In a viewport 300 wide, an unscrolled row gives a layer from x 12 to 289, which
    // is 277 wide.
    rect.translate(horizontalOffset(), verticalOffset());
    return QRectF(rect.x() + 12, rect.y(), rect.width() - 23, rect.height());
}

QRectF VolumesTableView::selectionLayerFrame() const
{
    // Turns the centre back into a rectangle: centre 150.5 and width 277 give a left edge of 12.
    return QRectF(m_layerPosition.x() - m_layerSize.width() / 2,
        m_layerPosition.y() - m_layerSize.height() / 2, m_layerSize.width(), m_layerSize.height());
}

// The table takes ownership of the cell and drops the one it replaces. Widgets of another class
// are placed but get no selection state.
void VolumesTableView::setCellView(int row, QWidget* cell)
{
    setIndexWidget(model()->index(row, 0), cell);
    if (auto* itemCell = qobject_cast<VolumeItemCellView*>(cell))
        itemCell->setBackgroundStyle(selectionModel() && selectionModel()->isRowSelected(row));
}

// Goes through each row rather than only the changed ones, so a cell cannot keep an outdated
// state.
void VolumesTableView::updateCellsSelection()
{
    if (!model())
        return;
    for (int row = 0; row < model()->rowCount(); ++row) {
        if (auto* cell = qobject_cast<VolumeItemCellView*>(indexWidget(model()->index(row, 0))))
            cell->setBackgroundStyle(selectionModel()->isRowSelected(row));
    }
}

bool VolumesTableView::event(QEvent* event)
{
    // Tab would otherwise move the focus before any key handling: the listener goes first.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The listener answers true to end the key press here and false to let the table handle
        // it. Without a live listener the press also ends here, so the table's own keys do
        // nothing.
        const auto listener = m_listener ? m_listener->lock() : nullptr;
        if (!listener || listener->processKeyDownWith(*key)) {
            key->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void VolumesTableView::mousePressEvent(QMouseEvent* event)
{
    // The signals go out before the base class handles the press, so receivers still see the old
    // selection. A row that cannot be selected emits neither signal.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) {
        if (selectionModel()->isRowSelected(index.row())) {
            Q_EMIT selectedRowPressed(index.row());
        } else if (index.flags().testFlag(Qt::ItemIsSelectable)) {
            m_pressChangesSelection = true;
            Q_EMIT selectionIsChanging();
        }
    }
    QTableView::mousePressEvent(event);
}

void VolumesTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes the release first. The flag pairs each selectionDidChange with an
    // earlier selectionIsChanging, so a release after a press on the selected row stays silent.
    QTableView::mouseReleaseEvent(event);
    if (m_pressChangesSelection) {
        m_pressChangesSelection = false;
        Q_EMIT selectionDidChange();
    }
}

void VolumesTableView::paintEvent(QPaintEvent* event)
{
    // Painted before the base class so that the rows' contents lie on top. The size is empty until
    // the first selection, and then nothing is drawn.
    if (!m_layerSize.isEmpty()) {
        QPainter painter(viewport());
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = selectionLayerFrame().translated(-horizontalOffset(), -verticalOffset());
        // A 1-point border drawn inside the layer's bounds, as a layer border is.
        QPainterPath outer;
        outer.addRoundedRect(frame, layerCornerRadius, layerCornerRadius);
        painter.fillPath(outer, FigmaColor(FigmaColor::dark_1__88percents_).color());
        painter.setPen(QPen(FigmaColor(FigmaColor::dark_3__24percents_).color(), 1.0));
        painter.drawRoundedRect(
            frame.adjusted(0.5, 0.5, -0.5, -0.5), layerCornerRadius - 0.5, layerCornerRadius - 0.5);
    }
    QTableView::paintEvent(event);
}

void VolumesTableView::contextMenuEvent(QContextMenuEvent* event)
{
    // A mouse's menu comes through the viewport, in its coordinates.
    const QModelIndex index
        = event->reason() == QContextMenuEvent::Keyboard ? currentIndex() : indexAt(event->pos());
    if (!index.isValid() || index.data(groupRowRole).toBool() || !m_tableMenu)
        return;
    // The menu's commands act on the selected row, so the row under the pointer is selected before
    // the menu opens.
    if (!selectionModel()->isRowSelected(index.row()))
        m_selectionModel->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tableMenu->popup(event->globalPos());
}

void VolumesTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The layer keeps to the selected row's width.
    if (const std::optional<int> row = selectedRow(); row && !m_isSelectionMoving) {
        const QRectF frame = layerFrameForRow(*row);
        m_layerSize = frame.size();
        m_layerPosition = frame.center();
    }
}
