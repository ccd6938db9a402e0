/*
 * Ties the volume list's table to its rows, the scan controller and the user defaults. Once the
 * rows are filled, reloadData resets the model, gives the rows new cells and restores the
 * selection. A selection change comes back through onTableViewSelectionChanged, which shows the
 * row's result and stores its path, and that path is the fallback when no row is selected. Scan
 * requests from cells and double clicks go on to the scan controller, which is held weakly, so no
 * scan starts or stops once it is gone.
 */
#include "Space_Atlas/scanning/VolumesTableController.h"

#include "Space_Atlas/promotion/ObjcLinkManager.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scan/VolumeItemGroup.h"
#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "Space_Atlas/scanning/VolumesChooseFolderCellView.h"
#include "Space_Atlas/scanning/VolumesSectionCellView.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"
#include "platform/UserDefaults.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QKeyEvent>

// The value under this key is a path, not a display name. Changing the key's text would lose the
// selection users have stored.
const QString VolumesTableController::selectedVolumeKey = QStringLiteral("cachedSelectedVolumeName");

VolumesTableController::VolumesTableController(VolumesTableView* table,
    std::shared_ptr<FFoldersController> favourites, std::shared_ptr<RecentsController> recents,
    platform::UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_disksTableList(table)
    , m_favouriteFoldersController(std::move(favourites))
    , m_recentsController(std::move(recents))
    , m_defaults(defaults)
{
    // With no table the rows can still be built and searched; the methods below check
    // m_disksTableList before they touch it.
    if (!table)
        return;
    table->setModel(&m_rows);
    table->setSelectionDelegate(WeakReference<TableViewWithAnimateSelectionDelegate>(this));
    table->setListener(WeakReference<HighlightedRowChangesListener>(this));
    m_selectionChanging = false;
    connect(table, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& index) { doubleTabAction(index.row()); });
    // These two signals bracket a moving selection: the flag is set when the move begins and
    // cleared when it has ended.
    connect(table, &VolumesTableView::selectionIsChanging, this, [this] { m_selectionChanging = true; });
    connect(table, &VolumesTableView::selectionDidChange, this, [this] { m_selectionChanging = false; });
    // A click on the row already selected shows its result again.
    connect(table, &VolumesTableView::selectedRowPressed, this, [this](int row) {
        if (!m_selectionChanging)
            resetRadialRootToCurrVolume(row);
    });
}

VolumesTableController::~VolumesTableController() = default;

std::shared_ptr<VolumesTableScanController> VolumesTableController::scanController() const
{
    // The caller gets a strong reference, so the controller stays alive until the caller is done
    // with it.
    return m_scanController ? m_scanController->lock() : nullptr;
}

void VolumesTableController::setLogoBtn(QAbstractButton* button)
{
    // Cuts the old button's link to this object. Without this, an old button would still open the
    // page, and setting the same button twice would open it twice per click.
    if (m_logoBtn)
        disconnect(m_logoBtn, nullptr, this, nullptr);
    m_logoBtn = button;
    if (button)
        connect(button, &QAbstractButton::clicked, this, &VolumesTableController::onLogoPressed);
}

// Building the rows.

void VolumesTableController::resetVolumesArray()
{
    if (m_disksTableList)
        m_disksTableList->setSelectionDelegate(WeakReference<TableViewWithAnimateSelectionDelegate>(this));
    // Clearing sends no model signal, so the table is out of step with the rows until they are
    // filled and reloadData is called.
    m_rows.clear();
}

void VolumesTableController::volumesCountChanged(
    bool added, const QByteArray& path, const std::shared_ptr<TopLevelItem>&)
{
    // Mounts refill the whole list; only an unmount comes here.
    if (added || !m_rows.removeVolumeWithPath(path))
        return;
    // The volume taken off may have been the last in its section, so headers are dealt with after
    // the removal and before the table is reloaded.
    m_rows.removeEmptyGroupsFromArray();
    reloadData(false);
}

void VolumesTableController::reloadData(bool reselect)
{
    // Both values are read before the reset, since the reset can take the table's selection away.
    const QByteArray selectedPath = getSelectedVolume();
    const std::optional<int> previousRow = selectedRow();
    m_rows.reset();
    if (!m_disksTableList)
        return;
    for (int row = 0; row < m_rows.numberOfRowsInTableView(); ++row) {
        if (QWidget* cell = viewForRow(row))
            m_disksTableList->setCellView(row, cell);
    }
    // As a table keeps its selected row across a reload.
    if (previousRow && m_rows.isRowValid(*previousRow) && m_rows.getItemByRow(*previousRow))
        m_disksTableList->selectRow(*previousRow, false);
    // This comes last, so with reselect the path wins over the row number kept above. If no row
    // has the path, selectOneifnotSelected settles the selection.
    if (reselect && !selectedPath.isEmpty())
        selectVolumeByNameOrAny(selectedPath);
}

// Cells.

QWidget* VolumesTableController::viewForRow(int row)
{
    if (!m_rows.isRowValid(row))
        return nullptr;
    const VolumeRows::Entry& entry = m_rows.entries()[std::size_t(row)];
    if (const auto* item = std::get_if<std::shared_ptr<TopLevelItem>>(&entry)) {
        auto* cell = new VolumeItemCellView;
        cell->setListener(WeakReference<VolumeItemCellViewListener>(this));
        cell->configureWith(*item);
        return cell;
    }
    if (const auto* group = std::get_if<std::shared_ptr<VolumeItemGroup>>(&entry)) {
        auto* cell = new VolumesSectionCellView;
        cell->configureWithTitle((*group)->groupName());
        return cell;
    }
    // Items and headers have returned by now, so the entry is the QString of the choose-folder
    // row. Its press delay runs on the table's scheduler while there is a table, otherwise on the
    // main queue.
    auto* cell = new VolumesChooseFolderCellView(
        m_disksTableList ? m_disksTableList->scheduler() : Scheduler::mainQueue());
    cell->setListener(WeakReference<VolumesChooseFolderCellViewListener>(this));
    return cell;
}

// Row queries.

std::optional<int> VolumesTableController::selectedRow() const
{
    return m_disksTableList ? m_disksTableList->selectedRow() : std::nullopt;
}

std::shared_ptr<TopLevelItem> VolumesTableController::getObjectForSelectedRow() const
{
    const std::optional<int> row = selectedRow();
    return row ? m_rows.getItemByRow(*row) : nullptr;
}

// Selection.

QByteArray VolumesTableController::getSelectedVolume() const
{
    // The selected row comes first, then the path remembered in the defaults, then the home
    // folder. The result can therefore be a path that no row has.
    if (const auto item = getObjectForSelectedRow())
        return item->getPath();
    if (const std::optional<QByteArray> remembered = cachedSelectedVolumeName())
        return *remembered;
    return LocalPath::home();
}

bool VolumesTableController::selectVolumeByName(const QByteArray& path)
{
    // A path may stand in two rows, as a favourite and as a recent folder; the first one is taken.
    // True means that a row has the path, even when there is no table to select it in.
    for (int row = 0; row < m_rows.numberOfRowsInTableView(); ++row) {
        const auto item = m_rows.getItemByRow(row);
        if (item && item->getPath() == path) {
            if (m_disksTableList)
                m_disksTableList->selectRow(row, false);
            return true;
        }
    }
    return false;
}

std::shared_ptr<TopLevelItem> VolumesTableController::selectHomeFolder()
{
    // The item is read back from the table's selection, so without a table the result is null even
    // if the row exists.
    if (!selectVolumeByName(LocalPath::home()))
        return nullptr;
    return getObjectForSelectedRow();
}

void VolumesTableController::selectVolumeByNameOrAny(const QByteArray& path)
{
    if (!selectVolumeByName(path))
        selectOneifnotSelected();
}

bool VolumesTableController::selectOneifnotSelected()
{
    std::optional<int> row = selectedRow();
    // For the rows home, header, disk, choose-folder, the search passes the header at 1 and
    // selects the disk at 2. Row 0 is left out, and a list of one row gets no selection.
    if (!row && m_rows.numberOfRowsInTableView() >= 2) {
        // The first item row from the second entry on: the second entry may be a header,
        // which shows nothing.
        for (int candidate = 1; candidate < m_rows.numberOfRowsInTableView(); ++candidate) {
            if (m_rows.getItemByRow(candidate)) {
                if (m_disksTableList)
                    m_disksTableList->selectRow(candidate, false);
                return true;
            }
        }
        return false;
    }
    if (!row)
        return false;
    // A header gives way to the row above it: 3 becomes 2. A header at row 0 would give -1, which
    // the validity check below is there to catch.
    if (m_rows.isGroupRow(*row))
        --*row;
    if (!m_rows.isRowValid(*row))
        return false;
    if (m_disksTableList)
        m_disksTableList->selectRow(*row, false);
    // Asked for directly, so the result is shown even if selecting the row that is already
    // selected brings no change notice.
    resetRadialRootToCurrVolume(*row);
    return m_rows.getItemByRow(*row) != nullptr;
}

void VolumesTableController::makeSelectedVolumeVisible()
{
    if (const std::optional<int> row = selectedRow(); row && m_disksTableList)
        m_disksTableList->scrollTo(m_rows.index(*row, 0));
}

void VolumesTableController::resetRadialRootToCurrVolume(int row)
{
    const auto item = m_rows.getItemByRow(row);
    const auto controller = scanController();
    if (item && controller)
        controller->didSelectionChange(item);
}

std::optional<QByteArray> VolumesTableController::cachedSelectedVolumeName() const
{
    // The result is empty both when nothing is stored and when the stored text gives no path.
    const std::optional<QString> stored = m_defaults.stringForKey(selectedVolumeKey);
    return stored ? LocalPath::fromStoredText(*stored) : std::nullopt;
}

void VolumesTableController::setCachedSelectedVolumeName(const std::optional<QByteArray>& path)
{
    if (path)
        m_defaults.setString(selectedVolumeKey, LocalPath::storedText(*path));
    else
        m_defaults.removeObjectForKey(selectedVolumeKey);
}

void VolumesTableController::onTableViewSelectionChanged(VolumesTableView&)
{
    const std::optional<int> row = selectedRow();
    if (row && m_rows.isRowValid(*row))
        resetRadialRootToCurrVolume(*row);
    const auto item = row ? m_rows.getItemByRow(*row) : nullptr;
    // No row, a header and the choose-folder row all end here. The remembered path is removed, so
    // getSelectedVolume falls back to the home folder.
    if (!item) {
        setCachedSelectedVolumeName(std::nullopt);
        return;
    }
    setCachedSelectedVolumeName(item->getPath());
    if (const auto controller = scanController())
        controller->openQuickLookInFinderIfVisible(item);
}

// Scans.

void VolumesTableController::startAction()
{
    const auto controller = scanController();
    if (!controller)
        return;
    controller->simpleUpdateVolumesInfo(*this);
    // Thanks to the fallbacks in getSelectedVolume, a scan can start with no row selected.
    if (!getSelectedVolume().isEmpty())
        controller->startAction();
}

void VolumesTableController::stopAction()
{
    if (const auto controller = scanController())
        controller->stopAction();
}

void VolumesTableController::setScannedRootInfo(
    const std::shared_ptr<FolderSystemItem>& root, TopLevelItemScanningState state)
{
    if (!root)
        return;
    const QByteArray path = root->getFullPath();
    std::shared_ptr<TopLevelItem> row;
    for (const VolumeRows::Entry& entry : m_rows.entries()) {
        const auto* item = std::get_if<std::shared_ptr<TopLevelItem>>(&entry);
        // Items that are not volumes are passed over here; folders are looked up through their own
        // controllers below.
        if (item && dynamic_cast<const VolumeItem*>(item->get()) && (*item)->getFullPath() == path) {
            row = *item;
            break;
        }
    }
    // Favourites before recents: a folder in both marks the favourite's row.
    if (!row && m_favouriteFoldersController)
        row = m_favouriteFoldersController->getFolderItemByPath(path);
    if (!row && m_recentsController)
        row = m_recentsController->getFolderItemByPath(path);
    if (!row)
        return;
    // The root goes in before the state, so whoever reacts to the new state finds the new root in
    // place.
    setScannedRoot(root, *row);
    row->setScanningState(state);
}

void VolumesTableController::setScannedRoot(const std::shared_ptr<FolderSystemItem>& root, TopLevelItem& row)
{
    const std::shared_ptr<FolderSystemItem> old = row.scannedRoot();
    // Only a root that is really replaced loses its children. Reporting the same root again, say
    // with another state, keeps its tree.
    if (old != root && old) {
        if (const auto controller = scanController())
            controller->removeChildrenOfFolderItem(*old);
    }
    row.setScannedRoot(root);
}

void VolumesTableController::doubleTabAction(int row)
{
    const auto item = m_rows.getItemByRow(row);
    // Headers and the choose-folder row have no item, and a row already being scanned is left to
    // go on.
    if (item && item->scanningState() != TopLevelItemScanningState::scanning)
        startScanItem(*item);
}

void VolumesTableController::startScanItem(TopLevelItem& item)
{
    const std::optional<int> row = m_rows.rowOfItem(item);
    const auto controller = scanController();
    // An item that no longer has a row is not scanned.
    if (!row || !controller)
        return;
    if (m_disksTableList)
        m_disksTableList->selectRow(*row, false);
    controller->simpleUpdateVolumesInfo(*this);
    controller->startWalkOfPath(item.getPath());
}

void VolumesTableController::stopScanItem(TopLevelItem& item)
{
    const std::optional<int> row = m_rows.rowOfItem(item);
    if (!row)
        return;
    if (m_disksTableList)
        m_disksTableList->selectRow(*row, false);
    // The stop request names no item; the item only decides which row gets selected.
    stopAction();
}

bool VolumesTableController::hasProcessingVolume()
{
    const auto controller = scanController();
    return controller && controller->getProcessingVol().has_value();
}

void VolumesTableController::onChooseFolderPressed()
{
    if (const auto controller = scanController())
        controller->actionScanFolder();
}

// Keys and menu commands.

bool VolumesTableController::processKeyDownWith(QKeyEvent& event)
{
    // Space and Tab are reported as handled even when there is no selected item or controller to
    // act on.
    if (event.key() == Qt::Key_Space) {
        performAction(quickLook);
        return true;
    }
    if (event.key() == Qt::Key_Tab) {
        if (const auto controller = scanController())
            controller->makeOverviewActive();
        return true;
    }
    return false;
}

bool VolumesTableController::tableIsFirstResponder() const
{
    // This asks for the focus within the table's own window, so the answer does not depend on that
    // window being the active one.
    return m_disksTableList && m_disksTableList->window()->focusWidget() == m_disksTableList;
}

bool VolumesTableController::canPerformMainMenuAction(int action, QAction*) const
{
    // The codes run from 0 to 2, so -1 and 3 are refused. A new MainMenuAction needs this bound
    // raised and a case in performAction.
    return action >= 0 && action < 3 && tableIsFirstResponder();
}

void VolumesTableController::performMainMenuAction(int action)
{
    if (tableIsFirstResponder())
        performAction(action);
}

void VolumesTableController::performAction(int action)
{
    const auto item = getObjectForSelectedRow();
    const auto controller = scanController();
    if (!item || !controller)
        return;
    switch (action) {
    case showInFinder:
        controller->openFileItemsInFinder({ item });
        break;
    case quickLook:
        controller->openQuickLookInFinder(item);
        break;
    case getInfo:
        controller->openItemInfoInFinder({ item });
        break;
    default:
        break;
    }
}

void VolumesTableController::onLogoPressed()
{
    const QUrl url = ObjcLinkManager::urlForLinkType(0);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
