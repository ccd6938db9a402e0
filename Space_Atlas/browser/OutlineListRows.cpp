/*
 * Connects a list view with a content model and a cell delegate, and holds the state that painting
 * a row depends on. The constructor installs the delegate and then builds a first model, so the
 * other methods use both without a null check. The delegate calls back into configureRow, which
 * turns the column's availability, the row number and the scanning state into settings for the row
 * view and the cell. Folders reach the model through show and rebuild, and the row queries read
 * that same model.
 */
#include "Space_Atlas/browser/OutlineListRows.h"

#include "Space_Atlas/browser/FolderContentModel.h"
#include "Space_Atlas/browser/FolderContentStructureImpl.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineListCellDelegate.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListRowView.h"
#include "Space_Atlas/browser/SelectionInfoPopoverPresenter.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ScanningInfoObserver.h"

OutlineListRows::OutlineListRows(FolderOutlineView& view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    m_cellDelegate = new OutlineListCellDelegate(&m_view);
    m_cellDelegate->setRowConfigurator(
        [this](int row, const std::shared_ptr<OutlineListItem>& item, OutlineListRowView& rowView) {
            return configureRow(row, item, rowView);
        });
    m_view.setItemDelegate(m_cellDelegate);
    // Has to come after the delegate is created, since setSelectionRules writes to its cell. It
    // gives m_model its first value.
    setSelectionRules(std::nullopt);
}

void OutlineListRows::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    // The old model is kept until the view has the new one and the callback has run, so neither
    // meets a deleted model. On the first call it is null, and deleting null does nothing. The
    // folder shown is not passed on here: m_item stays, and rebuild() hands it to the new model.
    FolderContentModel* old = m_model;
    m_model = new FolderContentModel(std::make_shared<FolderContentStructureImpl>(rules), this);
    m_cellDelegate->cell().setCollection(rules);
    m_view.setModel(m_model);
    if (m_modelReplaced)
        m_modelReplaced();
    delete old;
}

void OutlineListRows::setScanningState(std::shared_ptr<ScanningInfoObserver> state)
{
    m_scanningState = std::move(state);
}

bool OutlineListRows::isScanningSelectedVolume() const
{
    return m_scanningState && m_scanningState->state() == ScanningStateObserverState::scanningSelectedPath;
}

void OutlineListRows::setShowGeneralPreferences(std::function<void()> showGeneralPreferences)
{
    m_cellDelegate->setInfoPopoverPresenter(
        SelectionInfoPopoverPresenter::presenterFor(m_view.viewport(), std::move(showGeneralPreferences)));
}

FileSystemItem* OutlineListRows::item() const
{
    // The locked pointer ends with this statement, so the caller gets no ownership: the result
    // lasts only while something else holds the item.
    return m_item.lock().get();
}

void OutlineListRows::show(FileSystemItem* folder)
{
    // Held weakly, so a column does not keep a discarded tree in memory; rebuild() then passes
    // null to the model.
    m_item = folder ? std::weak_ptr<FileSystemItem>(folder->ref()) : std::weak_ptr<FileSystemItem>();
    m_model->update(folder);
}

void OutlineListRows::rebuild()
{
    m_model->update(item());
}

void OutlineListRows::setColumnAvailability(ColumnAvailability availability)
{
    m_columnAvailability = availability;
    m_view.setIgnoreMouseEvents(!availability.isAvailable());
}

bool OutlineListRows::hasRows() const
{
    return m_model->rowCount() > 0;
}

int OutlineListRows::rowCount() const
{
    return m_model->rowCount();
}

std::shared_ptr<OutlineListItem> OutlineListRows::rowItem(int row) const
{
    return m_model->rowItem(row);
}

int OutlineListRows::rowOf(const std::shared_ptr<OutlineListItem>& rowItem) const
{
    // Compares row objects by identity, so another row object for the same file does not match. A
    // null argument ends the loop before its first step.
    for (int row = 0; rowItem && row < m_model->rowCount(); ++row) {
        if (m_model->rowItem(row) == rowItem)
            return row;
    }
    return -1;
}

std::vector<ItemRef> OutlineListRows::itemsOf(const QList<int>& rows) const
{
    // Skipped rows leave no gap, so a position in the result need not match the same position in
    // `rows`.
    std::vector<ItemRef> items;
    items.reserve(std::size_t(rows.size()));
    for (const int row : rows) {
        if (const auto rowObject = m_model->rowItem(row); rowObject && rowObject->systemItem())
            items.push_back(rowObject->systemItem());
    }
    return items;
}

QByteArrayList OutlineListRows::pathsOf(const QList<int>& rows) const
{
    QByteArrayList paths;
    for (const int row : rows) {
        if (const auto rowObject = m_model->rowItem(row))
            paths.append(rowObject->path());
    }
    return paths;
}

std::int64_t OutlineListRows::countOfUnscannedFolders() const
{
    return m_model->structure().countOfUnscannedFolders();
}

std::int64_t OutlineListRows::countOfUnscannedFiles() const
{
    return m_model->structure().countOfUnscannedFiles();
}

// Sets up the row view and the cell for one row and returns whether that row is available. With
// containsRoot and the root at row 3, row 3 becomes focused and returns true, while the others
// become disabled and return false. If the root is null, no row is focused.
bool OutlineListRows::configureRow(
    int row, const std::shared_ptr<OutlineListItem>& rowItem, OutlineListRowView& rowView) const
{
    bool available = true;
    switch (m_columnAvailability.kind()) {
    case ColumnAvailability::Kind::available:
        rowView.setMode(OutlineListRowView::Mode::common);
        break;
    case ColumnAvailability::Kind::disabled:
        rowView.setMode(OutlineListRowView::Mode::disabled);
        available = false;
        break;
    case ColumnAvailability::Kind::containsRoot: {
        FileSystemItem* root = m_columnAvailability.root();
        const bool isRoot = rowItem && root && rowItem->systemItem().get() == root;
        rowView.setMode(isRoot ? OutlineListRowView::Mode::focused : OutlineListRowView::Mode::disabled);
        available = isRoot;
        break;
    }
    }
    rowView.setShouldDrawBackground(row % 2 == 0);
    // The cell belongs to the delegate and not to the row, so its state is set again for each row
    // configured. Having no observer counts as not scanning.
    m_cellDelegate->cell().setScanningState(
        m_scanningState ? m_scanningState->state() : ScanningStateObserverState::notScanning);
    return available;
}
