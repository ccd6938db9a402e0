#pragma once

#include "Space_Atlas/browser/HighlightedRowChangesListener.h"
#include "Space_Atlas/scan/TopLevelItemScanningState.h"
#include "Space_Atlas/scanning/TableViewWithAnimateSelectionDelegate.h"
#include "Space_Atlas/scanning/VolumeItemCellViewListener.h"
#include "Space_Atlas/scanning/VolumesChooseFolderCellViewListener.h"
#include "Space_Atlas/scanning/VolumesTableScanController.h"
#include "foundation/WeakReference.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class FFoldersController;
class FolderItem;
class FolderSystemItem;
class QAbstractButton;
class QAction;
class RecentsController;
class TopLevelItem;
class VolumeItem;
class VolumeItemGroup;
class VolumesTableView;

namespace platform {
class UserDefaults;
}

// The data source and delegate of the volume list: the rows (the home folder first, the
// volumes in sections by device, the favourite and recent folders, the choose-folder row),
// their cells, the remembered selection, starting and stopping scans from the rows, each
// row's scan state and last scanned root, and the File menu's commands for the selected
// row. The scan controller fills it and is told what the user asks. Main thread only.
class VolumesTableController : public QAbstractTableModel,
                               public VolumeItemCellViewListener,
                               public VolumesChooseFolderCellViewListener,
                               public TableViewWithAnimateSelectionDelegate,
                               public HighlightedRowChangesListener {
public:
    // One entry per table row: a section header, an item row, or the choose-folder row.
    using Entry = std::variant<std::shared_ptr<VolumeItemGroup>, std::shared_ptr<TopLevelItem>, QString>;
    // The choose-folder row's entry; its first letter is the Cyrillic capital Es.
    static const QString chooseFolderEntry;
    static const QString selectedVolumeKey;
    static constexpr double groupRowHeight = 30.0;
    static constexpr double itemRowHeight = 34.0;
    // Main-menu command codes.
    enum MainMenuAction { showInFinder = 0, quickLook = 1, getInfo = 2 };

    VolumesTableController(VolumesTableView* table, std::shared_ptr<FFoldersController> favourites,
        std::shared_ptr<RecentsController> recents, platform::UserDefaults& defaults,
        QObject* parent = nullptr);
    ~VolumesTableController() override;

    void setScanController(std::optional<WeakReference<VolumesTableScanController>> controller)
    {
        m_scanController = std::move(controller);
    }
    // The logo button under the list opens the maker's home page.
    void setLogoBtn(QAbstractButton* button);
    VolumesTableView* getTableView() const { return m_disksTableList; }

    // Building the rows; the table shows the rows as they are at reloadData.
    void resetVolumesArray();
    void cleanVolumesArray();
    void setVolumesArray(const std::vector<std::shared_ptr<TopLevelItem>>& volumes, bool bAddorReplace);
    void setVolumesArray(const std::vector<std::shared_ptr<VolumeItem>>& volumes, bool bAddorReplace);
    void addFFolders(const std::vector<std::shared_ptr<FolderItem>>& favourites,
        const std::vector<std::shared_ptr<FolderItem>>& recents);
    void removeEmptyGroupsFromArray();
    void volumesCountChanged(bool added, const QByteArray& path, const std::shared_ptr<TopLevelItem>& item);
    void reloadData(bool reselect);
    static QString getGroupNameForItem(const VolumeItem* item);
    const std::vector<Entry>& volumesArray() const { return m_volumesArray; }

    // Row queries.
    bool isRowValid(int row) const;
    bool isGroupRow(int row) const;
    std::shared_ptr<TopLevelItem> getItemByRow(int row) const;
    std::shared_ptr<TopLevelItem> getObjectForSelectedRow() const;
    int numberOfRowsInTableView() const { return int(m_volumesArray.size()); }
    double heightOfRow(int row) const;

    // Selection.
    QByteArray getSelectedVolume() const;
    bool selectVolumeByName(const QByteArray& path);
    std::shared_ptr<TopLevelItem> selectHomeFolder();
    void selectVolumeByNameOrAny(const QByteArray& path);
    bool selectOneifnotSelected();
    void makeSelectedVolumeVisible();
    void resetRadialRootToCurrVolume(int row);
    // Kept as LocalPath::storedText.
    std::optional<QByteArray> cachedSelectedVolumeName() const;
    void setCachedSelectedVolumeName(const std::optional<QByteArray>& path);
    bool isSelectionChanging() const { return m_selectionChanging; }

    // Scans.
    void startAction();
    void stopAction();
    void setScannedRootInfo(const std::shared_ptr<FolderSystemItem>& root, TopLevelItemScanningState state);
    void setScannedRoot(const std::shared_ptr<FolderSystemItem>& root, TopLevelItem& row);
    void doubleTabAction(int row);

    // Main menu: Show in Finder, Quick Look, Get Info for the selected row while the list
    // has the keyboard focus.
    bool canPerformMainMenuAction(int action, QAction* menuItem) const;
    void performMainMenuAction(int action);
    void onLogoPressed();

    // QAbstractTableModel.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Listeners.
    // Scans the row's own path: a selection still sliding to another row changes nothing.
    void startScanItem(TopLevelItem& item) override;
    void stopScanItem(TopLevelItem& item) override;
    bool hasProcessingVolume() override;
    void onChooseFolderPressed() override;
    void onTableViewSelectionChanged(VolumesTableView& tableView) override;
    bool processKeyDownWith(QKeyEvent& event) override;
    void outlineViewDidChange(int) override { }

private:
    std::shared_ptr<VolumesTableScanController> scanController() const;
    QWidget* viewForRow(int row);
    std::optional<int> rowOfItem(const TopLevelItem& item) const;
    std::optional<int> selectedRow() const;
    bool tableIsFirstResponder() const;
    void performAction(int action);
    void placeVolume(const std::shared_ptr<VolumeItem>& volume);
    std::shared_ptr<VolumeItemGroup> makeGroup(const QString& name) const;

    QPointer<VolumesTableView> m_disksTableList;
    std::optional<WeakReference<VolumesTableScanController>> m_scanController;
    std::shared_ptr<FFoldersController> m_favouriteFoldersController;
    std::shared_ptr<RecentsController> m_recentsController;
    platform::UserDefaults& m_defaults;
    std::vector<Entry> m_volumesArray;
    bool m_selectionChanging = false;
    QPointer<QAbstractButton> m_logoBtn;
};
