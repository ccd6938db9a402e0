#include "Space_Atlas/scanning/VolumesTableController.h"

#include "Space_Atlas/promotion/ObjcLinkManager.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scan/VolumeItemGroup.h"
#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "Space_Atlas/scanning/VolumeRowIcons.h"
#include "Space_Atlas/scanning/VolumesChooseFolderCellView.h"
#include "Space_Atlas/scanning/VolumesSectionCellView.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/texts/VolumesTableLocalizable.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"
#include "platform/UserDefaults.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QKeyEvent>

const QString VolumesTableController::chooseFolderEntry = QStringLiteral("ChooseFolderItem");
const QString VolumesTableController::selectedVolumeKey = QStringLiteral("cachedSelectedVolumeName");

VolumesTableController::VolumesTableController(VolumesTableView* table,
    std::shared_ptr<FFoldersController> favourites, std::shared_ptr<RecentsController> recents,
    platform::UserDefaults& defaults, QObject* parent)
    : QAbstractTableModel(parent)
    , m_disksTableList(table)
    , m_favouriteFoldersController(std::move(favourites))
    , m_recentsController(std::move(recents))
    , m_defaults(defaults)
{
    if (!table)
        return;
    table->setModel(this);
    table->setSelectionDelegate(WeakReference<TableViewWithAnimateSelectionDelegate>(this));
    table->setListener(WeakReference<HighlightedRowChangesListener>(this));
    m_selectionChanging = false;
    connect(table, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& index) { doubleTabAction(index.row()); });
    connect(table, &VolumesTableView::selectionIsChanging, this, [this] { m_selectionChanging = true; });
    connect(table, &VolumesTableView::selectionDidChange, this, [this] { m_selectionChanging = false; });
    // A click on the row already selected shows its result again.
    connect(table, &VolumesTableView::selectedRowPressed, this, [this](int row) {
        if (!m_selectionChanging)
            resetRadialRootToCurrVolume(row);
    });
}

VolumesTableController::~VolumesTableController()
{
    cleanVolumesArray();
}

std::shared_ptr<VolumesTableScanController> VolumesTableController::scanController() const
{
    return m_scanController ? m_scanController->lock() : nullptr;
}

void VolumesTableController::setLogoBtn(QAbstractButton* button)
{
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
    m_volumesArray.clear();
}

void VolumesTableController::cleanVolumesArray()
{
    m_volumesArray.clear();
}

void VolumesTableController::setVolumesArray(
    const std::vector<std::shared_ptr<TopLevelItem>>& volumes, bool bAddorReplace)
{
    if (bAddorReplace)
        resetVolumesArray();
    for (const std::shared_ptr<TopLevelItem>& row : volumes) {
        if (auto volume = std::dynamic_pointer_cast<VolumeItem>(row))
            placeVolume(volume);
    }
}

void VolumesTableController::setVolumesArray(
    const std::vector<std::shared_ptr<VolumeItem>>& volumes, bool bAddorReplace)
{
    setVolumesArray(
        std::vector<std::shared_ptr<TopLevelItem>>(volumes.begin(), volumes.end()), bAddorReplace);
}

void VolumesTableController::placeVolume(const std::shared_ptr<VolumeItem>& volume)
{
    // A volume joins the last volume of its kind, even when other volumes came in between.
    for (std::size_t index = m_volumesArray.size(); index-- > 0;) {
        const auto* row = std::get_if<std::shared_ptr<TopLevelItem>>(&m_volumesArray[index]);
        const auto* other = row ? dynamic_cast<const VolumeItem*>(row->get()) : nullptr;
        if (other && volume->ifHavetheSameChars(*other)) {
            m_volumesArray.insert(m_volumesArray.begin() + std::ptrdiff_t(index) + 1, volume);
            return;
        }
    }
    auto group = makeGroup(getGroupNameForItem(volume.get()));
    group->setRemovable(volume->removable());
    group->setWriteble(volume->writable());
    group->setUnmountable(volume->unmountable());
    m_volumesArray.emplace_back(std::move(group));
    m_volumesArray.emplace_back(std::shared_ptr<TopLevelItem>(volume));
}

std::shared_ptr<VolumeItemGroup> VolumesTableController::makeGroup(const QString& name) const
{
    auto group = std::make_shared<VolumeItemGroup>();
    group->setGroupName(name);
    return group;
}

void VolumesTableController::addFFolders(const std::vector<std::shared_ptr<FolderItem>>& favourites,
    const std::vector<std::shared_ptr<FolderItem>>& recents)
{
    if (!favourites.empty()) {
        const auto header = makeGroup(VolumesTableLocalizable::favoriteFoldersSectionTitle());
        m_volumesArray.emplace_back(header);
        const QByteArray home = LocalPath::home();
        for (const std::shared_ptr<FolderItem>& folder : favourites) {
            if (folder->getPath() != home) {
                m_volumesArray.emplace_back(std::shared_ptr<TopLevelItem>(folder));
                continue;
            }
            // The home folder heads the whole list.
            m_volumesArray.insert(m_volumesArray.begin(), std::shared_ptr<TopLevelItem>(folder));
            if (favourites.size() == 1) {
                std::erase_if(m_volumesArray, [&](const Entry& entry) {
                    const auto* group = std::get_if<std::shared_ptr<VolumeItemGroup>>(&entry);
                    return group && *group == header;
                });
            }
        }
    }
    m_volumesArray.emplace_back(makeGroup(VolumesTableLocalizable::foldersSectionTitle()));
    for (const std::shared_ptr<FolderItem>& folder : recents)
        m_volumesArray.emplace_back(std::shared_ptr<TopLevelItem>(folder));
    m_volumesArray.emplace_back(chooseFolderEntry);
}

void VolumesTableController::removeEmptyGroupsFromArray()
{
    for (std::size_t index = m_volumesArray.size(); index-- > 0;) {
        if (!std::holds_alternative<std::shared_ptr<VolumeItemGroup>>(m_volumesArray[index]))
            continue;
        const bool last = index + 1 == m_volumesArray.size();
        if (last || std::holds_alternative<std::shared_ptr<VolumeItemGroup>>(m_volumesArray[index + 1]))
            m_volumesArray.erase(m_volumesArray.begin() + std::ptrdiff_t(index));
    }
}

void VolumesTableController::volumesCountChanged(
    bool added, const QByteArray& path, const std::shared_ptr<TopLevelItem>&)
{
    // Mounts refill the whole list; only an unmount comes here.
    if (added)
        return;
    const auto found = std::find_if(m_volumesArray.begin(), m_volumesArray.end(), [&](const Entry& entry) {
        const auto* row = std::get_if<std::shared_ptr<TopLevelItem>>(&entry);
        return row && dynamic_cast<const VolumeItem*>(row->get()) && (*row)->getPath() == path;
    });
    if (found == m_volumesArray.end())
        return;
    m_volumesArray.erase(found);
    removeEmptyGroupsFromArray();
    reloadData(false);
}

void VolumesTableController::reloadData(bool reselect)
{
    const QByteArray selectedPath = getSelectedVolume();
    const std::optional<int> previousRow = selectedRow();
    beginResetModel();
    endResetModel();
    if (!m_disksTableList)
        return;
    for (int row = 0; row < numberOfRowsInTableView(); ++row) {
        if (QWidget* cell = viewForRow(row))
            m_disksTableList->setCellView(row, cell);
    }
    // As a table keeps its selected row across a reload.
    if (previousRow && isRowValid(*previousRow) && getItemByRow(*previousRow))
        m_disksTableList->selectRow(*previousRow, false);
    if (reselect && !selectedPath.isEmpty())
        selectVolumeByNameOrAny(selectedPath);
}

QString VolumesTableController::getGroupNameForItem(const VolumeItem* item)
{
    switch (VolumeItem::sectionFor(item)) {
    case VolumeSection::networkDisks:
        return VolumesTableLocalizable::networkDisksSectionTitle();
    case VolumeSection::diskImages:
        return VolumesTableLocalizable::diskImagesSectionTitle();
    case VolumeSection::externalDisks:
        return VolumesTableLocalizable::externalDisksSectionTitle();
    case VolumeSection::opticalDisks:
        return VolumesTableLocalizable::opticalDisksSectionTitle();
    case VolumeSection::storages:
        break;
    }
    return VolumesTableLocalizable::storagesSectionTitle();
}

// Cells.

QWidget* VolumesTableController::viewForRow(int row)
{
    if (!isRowValid(row))
        return nullptr;
    const Entry& entry = m_volumesArray[std::size_t(row)];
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
    auto* cell = new VolumesChooseFolderCellView(
        m_disksTableList ? m_disksTableList->scheduler() : Scheduler::mainQueue());
    cell->setListener(WeakReference<VolumesChooseFolderCellViewListener>(this));
    return cell;
}

// Row queries.

bool VolumesTableController::isRowValid(int row) const
{
    return row >= 0 && row < numberOfRowsInTableView();
}

bool VolumesTableController::isGroupRow(int row) const
{
    return isRowValid(row)
        && std::holds_alternative<std::shared_ptr<VolumeItemGroup>>(m_volumesArray[std::size_t(row)]);
}

std::shared_ptr<TopLevelItem> VolumesTableController::getItemByRow(int row) const
{
    if (!isRowValid(row))
        return nullptr;
    const auto* item = std::get_if<std::shared_ptr<TopLevelItem>>(&m_volumesArray[std::size_t(row)]);
    return item ? *item : nullptr;
}

std::optional<int> VolumesTableController::selectedRow() const
{
    return m_disksTableList ? m_disksTableList->selectedRow() : std::nullopt;
}

std::shared_ptr<TopLevelItem> VolumesTableController::getObjectForSelectedRow() const
{
    const std::optional<int> row = selectedRow();
    return row ? getItemByRow(*row) : nullptr;
}

double VolumesTableController::heightOfRow(int row) const
{
    return isGroupRow(row) ? groupRowHeight : itemRowHeight;
}

std::optional<int> VolumesTableController::rowOfItem(const TopLevelItem& item) const
{
    for (int row = 0; row < numberOfRowsInTableView(); ++row) {
        if (getItemByRow(row).get() == &item)
            return row;
    }
    return std::nullopt;
}

// Selection.

QByteArray VolumesTableController::getSelectedVolume() const
{
    if (const auto item = getObjectForSelectedRow())
        return item->getPath();
    if (const std::optional<QByteArray> remembered = cachedSelectedVolumeName())
        return *remembered;
    return LocalPath::home();
}

bool VolumesTableController::selectVolumeByName(const QByteArray& path)
{
    for (int row = 0; row < numberOfRowsInTableView(); ++row) {
        const auto item = getItemByRow(row);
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
    if (!row && numberOfRowsInTableView() >= 2) {
        // The first item row from the second entry on: the second entry may be a header,
        // which shows nothing.
        for (int candidate = 1; candidate < numberOfRowsInTableView(); ++candidate) {
            if (getItemByRow(candidate)) {
                if (m_disksTableList)
                    m_disksTableList->selectRow(candidate, false);
                return true;
            }
        }
        return false;
    }
    if (!row)
        return false;
    if (isGroupRow(*row))
        --*row;
    if (!isRowValid(*row))
        return false;
    if (m_disksTableList)
        m_disksTableList->selectRow(*row, false);
    resetRadialRootToCurrVolume(*row);
    return getItemByRow(*row) != nullptr;
}

void VolumesTableController::makeSelectedVolumeVisible()
{
    if (const std::optional<int> row = selectedRow(); row && m_disksTableList)
        m_disksTableList->scrollTo(index(*row, 0));
}

void VolumesTableController::resetRadialRootToCurrVolume(int row)
{
    const auto item = getItemByRow(row);
    const auto controller = scanController();
    if (item && controller)
        controller->didSelectionChange(item);
}

std::optional<QByteArray> VolumesTableController::cachedSelectedVolumeName() const
{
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
    if (row && isRowValid(*row))
        resetRadialRootToCurrVolume(*row);
    const auto item = row ? getItemByRow(*row) : nullptr;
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
    for (const Entry& entry : m_volumesArray) {
        const auto* item = std::get_if<std::shared_ptr<TopLevelItem>>(&entry);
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
    setScannedRoot(root, *row);
    row->setScanningState(state);
}

void VolumesTableController::setScannedRoot(const std::shared_ptr<FolderSystemItem>& root, TopLevelItem& row)
{
    const std::shared_ptr<FolderSystemItem> old = row.scannedRoot();
    if (old != root && old) {
        if (const auto controller = scanController())
            controller->removeChildrenOfFolderItem(*old);
    }
    row.setScannedRoot(root);
}

void VolumesTableController::doubleTabAction(int row)
{
    const auto item = getItemByRow(row);
    if (item && item->scanningState() != TopLevelItemScanningState::scanning)
        startScanItem(*item);
}

void VolumesTableController::startScanItem(TopLevelItem& item)
{
    const std::optional<int> row = rowOfItem(item);
    const auto controller = scanController();
    if (!row || !controller)
        return;
    if (m_disksTableList)
        m_disksTableList->selectRow(*row, false);
    controller->simpleUpdateVolumesInfo(*this);
    controller->startWalkOfPath(item.getPath());
}

void VolumesTableController::stopScanItem(TopLevelItem& item)
{
    const std::optional<int> row = rowOfItem(item);
    if (!row)
        return;
    if (m_disksTableList)
        m_disksTableList->selectRow(*row, false);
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
    return m_disksTableList && m_disksTableList->window()->focusWidget() == m_disksTableList;
}

bool VolumesTableController::canPerformMainMenuAction(int action, QAction*) const
{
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

// The model.

int VolumesTableController::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : numberOfRowsInTableView();
}

int VolumesTableController::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant VolumesTableController::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || !isRowValid(row))
        return {};
    switch (role) {
    case Qt::SizeHintRole:
        return QSize(0, int(heightOfRow(row)));
    case VolumesTableView::groupRowRole:
        return isGroupRow(row);
    case Qt::DecorationRole:
        if (const auto item = getItemByRow(row)) {
            const QSize size = item->isFolder() ? QSize(34, 34) : QSize(34, 35);
            return VolumeRowIcons::icon(*item).pixmap(size).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return {};
    case Qt::AccessibleTextRole:
        if (const auto item = getItemByRow(row))
            return item->getName();
        if (const auto* group
            = std::get_if<std::shared_ptr<VolumeItemGroup>>(&m_volumesArray[std::size_t(row)]))
            return (*group)->groupName();
        return VolumesTableLocalizable::chooseFolderTitle();
    default:
        return {};
    }
}

Qt::ItemFlags VolumesTableController::flags(const QModelIndex& index) const
{
    // Only item rows can be selected; headers and the choose-folder row are not rows to land on.
    if (index.isValid() && getItemByRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::NoItemFlags;
}
