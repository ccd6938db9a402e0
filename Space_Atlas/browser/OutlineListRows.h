#pragma once

#include "Space_Atlas/browser/ColumnAvailability.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "foundation/WeakReference.h"

#include <QByteArrayList>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FolderContentModel;
class FolderOutlineView;
class ListsCollection;
class OutlineListCellDelegate;
class OutlineListItem;
class OutlineListRowView;
class ScanningInfoObserver;

// The rows of one browser column: the folder shown, its children as the list's model, the
// column's availability and how each row is painted (mode, background, checkbox state).
class OutlineListRows : public QObject {
public:
    explicit OutlineListRows(FolderOutlineView& view, QObject* parent = nullptr);

    // The selection rules the rows and their checkboxes follow: the model is replaced (and
    // with it the list's selection model), then `modelReplaced` runs.
    void setSelectionRules(std::optional<WeakReference<ListsCollection>> rules);
    void setModelReplaced(std::function<void()> modelReplaced) { m_modelReplaced = std::move(modelReplaced); }
    void setScanningState(std::shared_ptr<ScanningInfoObserver> state);
    const std::shared_ptr<ScanningInfoObserver>& scanningState() const { return m_scanningState; }
    bool isScanningSelectedVolume() const;
    // The rows' information buttons explain in a popover why a row cannot be ticked; for a
    // hidden item it offers `showGeneralPreferences`.
    void setShowGeneralPreferences(std::function<void()> showGeneralPreferences);

    // The folder shown; null when none or its tree is gone.
    FileSystemItem* item() const;
    // Shows `folder` (null: none), rebuilding the rows; the list's selection is cleared
    // without a report of the selection model.
    void show(FileSystemItem* folder);
    // Rebuilds the rows of the folder shown.
    void rebuild();
    const ColumnAvailability& columnAvailability() const { return m_columnAvailability; }
    void setColumnAvailability(ColumnAvailability availability);

    FolderContentModel& model() const { return *m_model; }
    OutlineListCellDelegate& cellDelegate() const { return *m_cellDelegate; }
    bool hasRows() const;
    int rowCount() const;
    std::shared_ptr<OutlineListItem> rowItem(int row) const;
    // The row showing `rowItem`, -1 when none does.
    int rowOf(const std::shared_ptr<OutlineListItem>& rowItem) const;
    // The tree items and paths of some rows, in the order given; rows without one are left out.
    std::vector<ItemRef> itemsOf(const QList<int>& rows) const;
    QByteArrayList pathsOf(const QList<int>& rows) const;
    std::int64_t countOfUnscannedFolders() const;
    std::int64_t countOfUnscannedFiles() const;

private:
    bool configureRow(
        int row, const std::shared_ptr<OutlineListItem>& item, OutlineListRowView& rowView) const;

    FolderOutlineView& m_view;
    OutlineListCellDelegate* m_cellDelegate = nullptr;
    FolderContentModel* m_model = nullptr;
    std::function<void()> m_modelReplaced;
    std::shared_ptr<ScanningInfoObserver> m_scanningState;
    std::weak_ptr<FileSystemItem> m_item;
    ColumnAvailability m_columnAvailability = ColumnAvailability::available();
};
