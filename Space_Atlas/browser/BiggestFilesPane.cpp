/*
 * Builds the table, the empty label and the preview panel in one widget, and arranges them by its
 * size. The preview stands beside the table in a wide pane, under it in a narrow one, and is
 * hidden if too few rows would remain. Selection and reload calls go to the table's own selection
 * model and the list model. updatePreview() sets the panel's content from the selected rows, while
 * resizing only places the panel unless it has to come back from hidden.
 */
#include "Space_Atlas/browser/BiggestFilesPane.h"

#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesModel.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileCellDelegate.h"
#include "Space_Atlas/browser/PreviewViewController.h"
#include "Space_Atlas/browser/SelectionInfoPopoverPresenter.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

BiggestFilesPane::BiggestFilesPane(const BiggestFilesList& list, QObject* parent)
    : QObject(parent)
    , m_list(list)
{
    m_view = new QWidget;
    m_viewLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_view);
    m_viewLayout->setContentsMargins(0, 0, 0, 0);
    m_viewLayout->setSpacing(0);

    // The table, with the empty label centred over it.
    auto* tableArea = new QGridLayout;
    m_tableView = new BiggestTableView;
    m_model = new BiggestFilesModel(this);
    m_tableView->setModel(m_model);
    m_cellDelegate = new FileCellDelegate(m_tableView);
    m_tableView->setItemDelegate(m_cellDelegate);
    m_tableView->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setDragEnabled(true);
    m_tableView->setDragDropMode(QAbstractItemView::DragOnly);
    m_tableView->setDefaultDropAction(Qt::MoveAction);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    tableArea->addWidget(m_tableView, 0, 0);
    m_emptyLabel = new QLabel;
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    // The label shares the table's grid cell and lies on top, so clicks have to pass through it.
    m_emptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyLabel->setFont(FigmaTextStyle(FigmaTextStyle::style24).data().font());
    QPalette labelPalette = m_emptyLabel->palette();
    labelPalette.setColor(QPalette::WindowText, FigmaColor(FigmaColor::text_caption1__92percents_).color());
    m_emptyLabel->setPalette(labelPalette);
    tableArea->addWidget(m_emptyLabel, 0, 0, Qt::AlignCenter);
    m_tableHolder = new QWidget;
    m_tableHolder->setFixedWidth(tableWidth);
    m_tableHolder->setLayout(tableArea);
    tableArea->setContentsMargins(0, 0, 0, 0);
    // At the left edge also when the preview goes under it.
    m_viewLayout->addWidget(m_tableHolder, 1, Qt::AlignLeft);
    m_previewContainer = new QWidget;
    auto* previewLayout = new QVBoxLayout(m_previewContainer);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_previewContainer->hide();
    m_viewLayout->addWidget(m_previewContainer, 1);
    // The root is a plain QWidget, so its resizes are caught through this filter and lead to
    // placePreview().
    m_view->installEventFilter(this);
    placePreview();
    m_model->setFiles(nullptr);
}

BiggestFilesPane::~BiggestFilesPane()
{
    // Takes the table, the label and the preview with it as child widgets. The model is a child of
    // the pane object and goes only afterwards.
    delete m_view.data();
}

bool BiggestFilesPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        placePreview();
    return QObject::eventFilter(watched, event);
}

void BiggestFilesPane::placePreview()
{
    layOutPreview();
    // layOutPreview() has just set m_previewFits. A preview hidden for lack of room comes back
    // when the pane grows, if rows are still selected; one already visible is not filled again at
    // each step of a resize.
    if (!m_previewFits)
        m_previewContainer->hide();
    else if (m_previewContainer->isHidden() && m_previewVC && hasSelection())
        updatePreview();
}

void BiggestFilesPane::layOutPreview()
{
    // As wide as a browser column, so the hint beside the lists never lies over the rows;
    // the preview takes the rest beside it, or the foot of the pane when that is narrow
    // and tall enough to leave the rows their room.
    const bool beside = m_view->width() >= 2 * tableWidth;
    m_viewLayout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The spare room goes to the preview when it is beside the table, whose width is fixed, and to
    // the rows when the two are stacked.
    m_viewLayout->setStretchFactor(m_tableHolder, beside ? 0 : 1);
    m_viewLayout->setStretchFactor(m_previewContainer, beside ? 1 : 0);
    if (beside) {
        // Lifts the fixed height set by the stacked layout below, which would otherwise hold after
        // the panel moves beside the table.
        m_previewContainer->setMinimumHeight(0);
        m_previewContainer->setMaximumHeight(QWIDGETSIZE_MAX);
        m_previewFits = true;
        return;
    }
    // Under the rows the preview keeps the height its parts need.
    const int needed
        = std::max(stackedPreviewHeight, m_previewVC ? m_previewVC->minimumSizeHint().height() : 0);
    m_previewContainer->setFixedHeight(needed);
    // If the preview needs 300 and the rows must keep 100, a pane 400 high has room for both and
    // one 399 high hides the preview.
    m_previewFits = m_view->height() - needed >= rowsBesidePreview * rowHeight;
}

void BiggestFilesPane::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    m_cellDelegate->cell().setCollection(std::move(rules));
    m_tableView->viewport()->update();
}

void BiggestFilesPane::setShowGeneralPreferences(std::function<void()> showGeneralPreferences)
{
    m_cellDelegate->setInfoPopoverPresenter(SelectionInfoPopoverPresenter::presenterFor(
        m_tableView->viewport(), std::move(showGeneralPreferences)));
}

QList<int> BiggestFilesPane::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_tableView->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model promises no order, and callers rely on first() being the topmost row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void BiggestFilesPane::selectRows(const QList<int>& rows)
{
    // Collected into one selection and applied in a single call, so listeners hear of one change
    // instead of one per row. Rows outside the model are skipped, and an empty list clears the
    // selection.
    QItemSelection selection;
    for (const int row : rows) {
        const QModelIndex index = m_model->index(row, 0);
        if (index.isValid())
            selection.select(index, index);
    }
    m_tableView->selectionModel()->select(
        selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The keys move on from the last selected row.
    if (!rows.isEmpty())
        m_tableView->selectionModel()->setCurrentIndex(
            m_model->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
}

bool BiggestFilesPane::hasSelection() const
{
    return m_tableView->selectionModel()->hasSelection();
}

bool BiggestFilesPane::isFirstResponder() const
{
    // Asks the window which widget holds its focus, so the answer stays true while another window
    // is active, unlike hasFocus().
    return m_tableView->window()->focusWidget() == m_tableView;
}

void BiggestFilesPane::reloadRows(bool scanning)
{
    // Leaves nothing selected: a caller that wants to keep rows reads selectedRows() beforehand
    // and calls selectRows() afterwards. The scanning flag is set first so that the new rows are
    // painted with it.
    m_cellDelegate->setScanning(scanning);
    m_model->reset();
    m_tableView->selectionModel()->clearSelection();
    m_tableView->viewport()->update();
}

void BiggestFilesPane::setScanning(bool scanning)
{
    // Changes only how the cells are drawn; rows and selection stay, which suits the end of a
    // walk.
    m_cellDelegate->setScanning(scanning);
    m_tableView->viewport()->update();
}

void BiggestFilesPane::redraw()
{
    m_tableView->viewport()->update();
}

void BiggestFilesPane::showEmptyLabel(const QString& text)
{
    m_emptyLabel->setText(text);
    // Goes by the list itself and not by the model's row count, which may lag behind it.
    m_emptyLabel->setVisible(!m_list.hasItems());
}

void BiggestFilesPane::updatePreview()
{
    if (!isInstalled())
        return;
    // The panel is built at the first update made while the pane is installed, so a list never
    // shown has none.
    if (!m_previewVC) {
        m_previewVC = new PreviewViewController(m_previewContainer);
        m_previewContainer->layout()->addWidget(m_previewVC);
    }
    // Brings m_previewFits up to date before it is tested below.
    layOutPreview();
    QSet<int> rows;
    for (const int row : selectedRows()) {
        if (m_list.isInList(row))
            rows.insert(row);
    }
    // Runs before the early return, so the saver also hears of an empty selection or one made
    // while the preview has no room. The set has no order of its own; the order of the items comes
    // from the saver.
    const QList<int>& order = m_selectionStateSaver.updateWithSelectedRowIndexes(rows);
    if (rows.isEmpty() || !m_previewFits) {
        m_previewContainer->hide();
        return;
    }
    std::vector<ItemRef> items;
    for (const int row : order) {
        if (const ItemRef item = m_list.itemAt(row))
            items.push_back(item);
    }
    m_previewVC->configureWithItems(items);
    // Its rows of information set the height the panel needs under the list.
    layOutPreview();
    // The new content may need more height than before, so the panel can turn out not to fit after
    // all and is then hidden.
    m_previewContainer->setVisible(m_previewFits);
}
