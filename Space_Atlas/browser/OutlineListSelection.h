#pragma once

#include "Space_Atlas/browser/TableViewSelectionOrderSaver.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "foundation/WeakReference.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActiveListProxy;
class FolderOutlineView;
class ListsDiagram;
class OutlineListController;
class OutlineListControllerListener;
class OutlineListItem;
class OutlineListRows;
class Scheduler;

// The selection of one browser column. It keeps the selection across refreshes (by row
// identity, else the nearest row), remembers the order the rows were picked in, and reports
// a change once per turn of the event loop: to the column browser, to the list proxy, and to
// the diagram's quick look when that follows the selection.
class OutlineListSelection : public QObject {
public:
    struct Remembered {
        std::vector<std::shared_ptr<OutlineListItem>> rows;
        int largestRow = -1;
    };

    OutlineListSelection(OutlineListController& column, FolderOutlineView& view, OutlineListRows& rows,
        Scheduler& scheduler, QObject* parent = nullptr);

    void setListener(std::optional<WeakReference<OutlineListControllerListener>> listener);
    void setDiagram(std::weak_ptr<ListsDiagram> diagram);
    void setListProxy(std::optional<WeakReference<ActiveListProxy>> proxy);
    // Follows the list's selection model; again after every model change.
    void attach();

    QList<int> selectedRows() const;
    bool hasSelection() const;
    // Counts the changes of the selection, reported or not: items taken from it stand for it
    // while the count stays the same.
    quint64 changeCount() const { return m_changeCount; }
    // The selected row the list's current row is, -1 when the current row is not selected.
    int currentSelectedRow() const;
    // The items of the selected rows, most recently picked first.
    std::vector<ItemRef> selectedItems() const;
    // The items of the selected rows in row order; filtered for the collection, without
    // hidden items (unless the setting allows removing them) and items under a collected folder.
    std::vector<ItemRef> selectedItems(bool filteredForCollection) const;

    // Selects the rows of `items` without reporting it, unless the selection becomes empty.
    void select(const std::vector<ItemRef>& items);
    void clear();
    // Selects rows as the user would: the change is reported.
    void selectRows(const QList<int>& rows);
    void forgetOrder() { m_orderSaver.reset(); }

    Remembered remember() const;
    // Selects the remembered rows again, else the row nearest to them (which is reported).
    void restore(const Remembered& remembered);
    // Runs a change of the rows whose effect on the selection is not reported.
    void changeSilently(const std::function<void()>& change);
    // Changes the user makes from now on are reported again.
    void resumeReports() { m_silenced = false; }

    // Reports the selection now; a pending report is dropped.
    void reportNow();
    // Tells the column browser the column has nothing selected.
    void reportNothingSelected();
    // Tells the list proxy the list or its selection changed.
    void listChanged();

private:
    void selectRowsSilently(const QList<int>& rows);
    void onSelectionChanged();
    void scheduleReport();

    OutlineListController& m_column;
    FolderOutlineView& m_view;
    OutlineListRows& m_rows;
    Scheduler& m_scheduler;
    std::optional<WeakReference<OutlineListControllerListener>> m_listener;
    std::weak_ptr<ListsDiagram> m_diagram;
    std::optional<WeakReference<ActiveListProxy>> m_listProxy;
    TableViewSelectionOrderSaver m_orderSaver;
    // Set while the column changes its own selection, which is then not reported.
    bool m_silenced = false;
    quint64 m_reportGeneration = 0;
    quint64 m_changeCount = 0;
};
