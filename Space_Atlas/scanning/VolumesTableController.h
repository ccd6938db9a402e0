#pragma once

#include "Space_Atlas/browser/HighlightedRowChangesListener.h"
#include "Space_Atlas/scan/TopLevelItemScanningState.h"
#include "Space_Atlas/scanning/TableViewWithAnimateSelectionDelegate.h"
#include "Space_Atlas/scanning/VolumeItemCellViewListener.h"
#include "Space_Atlas/scanning/VolumeRows.h"
#include "Space_Atlas/scanning/VolumesChooseFolderCellViewListener.h"
#include "Space_Atlas/scanning/VolumesTableScanController.h"
#include "foundation/WeakReference.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class FFoldersController;
class FolderSystemItem;
class QAbstractButton;
class QAction;
class RecentsController;
class TopLevelItem;
class VolumesTableView;

namespace platform {
class UserDefaults;
}

// The delegate of the volume list: the cells of its rows (VolumeRows, the table's model), the
// remembered selection, starting and stopping scans from the rows, each row's scan state and
// last scanned root, and the File menu's commands for the selected row. The scan controller
// fills it and is told what the user asks. Main thread only.
class VolumesTableController : public QObject,
                               public VolumeItemCellViewListener,
                               public VolumesChooseFolderCellViewListener,
                               public TableViewWithAnimateSelectionDelegate,
                               public HighlightedRowChangesListener {
public:
    static const QString selectedVolumeKey;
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

    // The rows; the table shows them as they are at reloadData.
    VolumeRows& rows() { return m_rows; }
    const VolumeRows& rows() const { return m_rows; }
    // Empties the rows to be built again.
    void resetVolumesArray();
    void volumesCountChanged(bool added, const QByteArray& path, const std::shared_ptr<TopLevelItem>& item);
    void reloadData(bool reselect);
    std::shared_ptr<TopLevelItem> getObjectForSelectedRow() const;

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
    std::optional<int> selectedRow() const;
    bool tableIsFirstResponder() const;
    void performAction(int action);

    VolumeRows m_rows;
    QPointer<VolumesTableView> m_disksTableList;
    std::optional<WeakReference<VolumesTableScanController>> m_scanController;
    std::shared_ptr<FFoldersController> m_favouriteFoldersController;
    std::shared_ptr<RecentsController> m_recentsController;
    platform::UserDefaults& m_defaults;
    bool m_selectionChanging = false;
    QPointer<QAbstractButton> m_logoBtn;
};
