#pragma once

#include "Space_Atlas/browser/HighlightedRowChangesListener.h"
#include "Space_Atlas/scanning/TableViewWithAnimateSelectionDelegate.h"
#include "foundation/WeakReference.h"

#include <QEasingCurve>
#include <QMenu>
#include <QPointer>
#include <QTableView>

#include <optional>

class Scheduler;
class VolumesSelectionModel;

// The left list of the main window. Its rows are cells of widgets; the selection is one
// rounded layer that slides to the selected row in 0.15 s, and the selection delegate
// hears of a new selected row once the slide has ended. Selection requests that arrive
// while the layer slides are dropped. Key presses go to the listener first. The slide and
// the list's other delays are measured by the list's scheduler.
class VolumesTableView : public QTableView {
    Q_OBJECT
public:
    static constexpr int slideMilliseconds = 150;
    static constexpr int slideFrameMilliseconds = 16;
    static constexpr qreal layerCornerRadius = 8.0;
    // Answered by the model: whether a row is a section header (no menu on it).
    static constexpr int groupRowRole = Qt::UserRole + 1;

    explicit VolumesTableView(QWidget* parent = nullptr);
    ~VolumesTableView() override;

    void setModel(QAbstractItemModel* model) override;

    // The main queue unless replaced; set before the first selection.
    Scheduler& scheduler() const { return *m_scheduler; }
    void setScheduler(Scheduler& scheduler) { m_scheduler = &scheduler; }

    void setListener(std::optional<WeakReference<HighlightedRowChangesListener>> listener)
    {
        m_listener = std::move(listener);
    }
    void setSelectionDelegate(std::optional<WeakReference<TableViewWithAnimateSelectionDelegate>> delegate)
    {
        m_selectionDelegate = std::move(delegate);
    }
    // The menu of a right click on an item row.
    void setTableMenu(QMenu* menu) { m_tableMenu = menu; }
    QMenu* tableMenu() const { return m_tableMenu; }

    bool isSelectionMoving() const { return m_isSelectionMoving; }
    bool enableAnimation() const { return m_enableAnimation; }
    std::optional<int> currentSelectedRow() const { return m_currentSelectedRow; }
    // The first selected row.
    std::optional<int> selectedRow() const;

    // Selects the single row, sliding the layer when animated.
    using QTableView::selectRow;
    void selectRow(int row, bool animated);
    // Every selection request of the list arrives here (see VolumesSelectionModel).
    void selectRowIndexes(const QList<int>& rows, bool extendSelection);

    // Puts a row's cell in place and tells it whether its row is selected.
    void setCellView(int row, QWidget* cell);

    // The selection layer in the table's content coordinates (not scrolled); empty before
    // the first selection.
    QRectF selectionLayerFrame() const;
    QPointF selectionLayerPosition() const { return m_layerPosition; }

Q_SIGNALS:
    // A press on the row that is already selected.
    void selectedRowPressed(int row);
    // A press on another row starts a selection change, its release ends it.
    void selectionIsChanging();
    void selectionDidChange();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The layer's frame for a row: its rectangle narrowed to start 12 points in and to end
    // 11 points before the right edge, in content coordinates.
    QRectF layerFrameForRow(int row) const;
    void slideLayerTo(QPointF target, bool changed);
    void scheduleSlideFrame();
    void slideFrame();
    void selectionSlideEnded();
    void tellSelectionChanged();
    void updateCellsSelection();

    Scheduler* m_scheduler;
    VolumesSelectionModel* m_selectionModel = nullptr;
    std::optional<WeakReference<HighlightedRowChangesListener>> m_listener;
    std::optional<WeakReference<TableViewWithAnimateSelectionDelegate>> m_selectionDelegate;
    QPointer<QMenu> m_tableMenu;

    QSizeF m_layerSize;
    QPointF m_layerPosition;
    QEasingCurve m_slideCurve;
    QPointF m_slideFrom;
    QPointF m_slideTo;
    qint64 m_slideStart = 0;
    // Frames of an earlier slide find a newer number and do nothing.
    quint64 m_slideNumber = 0;
    bool m_slideChanged = false;
    bool m_isSelectionMoving = false;
    bool m_enableAnimation = true;
    bool m_pressChangesSelection = false;
    std::optional<int> m_currentSelectedRow;
};
