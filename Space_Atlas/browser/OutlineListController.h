#pragma once

#include "Space_Atlas/browser/ColumnAvailability.h"
#include "Space_Atlas/browser/GuidedScrollRule.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/ScanningStateObserverListener.h"
#include "foundation/WeakReference.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ActiveListProxy;
class AttributedTextLabel;
class FolderOutlineView;
class ListsCollection;
class ListsCollectionActions;
class ListsDiagram;
class OutlineListCollectionAdapter;
class OutlineListCommands;
class OutlineListControllerDelegate;
class OutlineListControllerListener;
class OutlineListInput;
class OutlineListMenuSource;
class OutlineListRows;
class OutlineListSelection;
class Scheduler;
class ScanningInfoObserver;

// One column of the column browser: the children of one folder in a list of 31-point rows,
// biggest first, with "Empty folder" or "Scanning..." when it has no rows. The column lays
// out its list, refreshes it when the tree changes (at most once per 0.7 s while a scan
// runs) and hands its collaborators to the parts that serve them: the rows, the selection,
// the list's input, the commands, the collection and the context menu.
class OutlineListController : public QWidget, public ScanningStateObserverListener {
public:
    static constexpr int columnWidth = 257;
    // A refresh during a scan comes only when more than this has passed since the last one.
    static constexpr qint64 scanRefreshIntervalMilliseconds = 700;

    explicit OutlineListController(Scheduler& scheduler, QWidget* parent = nullptr);
    ~OutlineListController() override;

    // Collaborators, all held weakly except the scan state.
    void setListener(std::optional<WeakReference<OutlineListControllerListener>> listener);
    void setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate);
    void setListsDiagram(std::weak_ptr<ListsDiagram> diagram);
    void setCollection(std::optional<WeakReference<ListsCollectionActions>> collection);
    // The selection rules the rows and their checkboxes follow; the rows are rebuilt.
    void setSelectionRules(std::optional<WeakReference<ListsCollection>> rules);
    void setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy);
    void setScanningState(std::shared_ptr<ScanningInfoObserver> state);
    // Wheel gestures mainly across the column go to this widget (the browser's scroll area).
    void setHorizontalScrollTarget(QWidget* target) { m_horizontalScrollTarget = target; }

    // Neighbours: this column's next is `next`, and `next`'s previous is this column.
    void setNextColumn(OutlineListController* next);
    OutlineListController* nextColumn() const { return m_nextColumn; }
    OutlineListController* prevColumn() const { return m_prevColumn; }
    int column() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    // A blank column (0) keeps its place in the row of columns but shows nothing.
    void setAlphaValue(double alpha);
    double alphaValue() const { return m_alphaValue; }

    // Content. This show() hides QWidget::show(): the column is made visible with setVisible().
    void show(FileSystemItem* item, ColumnAvailability availability, bool keepSelection);
    void updateAvailability(ColumnAvailability availability);
    void reload(bool keepSelection);
    // The throttled refresh while a scan runs (the browser passes the column's own folder).
    void updateDuringTheScanWithItem(FileSystemItem* item);
    void scanningStateChanged(ScanningStateObserver& observer) override;
    void updateEmptyLabel();

    // Only in an available column: takes the keyboard focus and, when asked, selects the
    // first row if none is selected.
    void activate(bool selectFirstRowIfNone);
    bool isFirstResponder() const;

    OutlineListRows& rows() const { return *m_rows; }
    OutlineListSelection& selection() const { return *m_selection; }
    OutlineListInput& input() const { return *m_input; }
    OutlineListCommands& commands() const { return *m_commands; }
    OutlineListCollectionAdapter& collectionAdapter() const { return *m_collectionAdapter; }
    OutlineListMenuSource& menuSource() const { return *m_menuSource; }
    FolderOutlineView& outlineView() const { return *m_outlineView; }
    AttributedTextLabel& emptyFolderLabel() const { return *m_emptyFolderLabel; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Scheduler& m_scheduler;
    FolderOutlineView* m_outlineView = nullptr;
    AttributedTextLabel* m_emptyFolderLabel = nullptr;
    OutlineListRows* m_rows = nullptr;
    OutlineListSelection* m_selection = nullptr;
    OutlineListCommands* m_commands = nullptr;
    OutlineListInput* m_input = nullptr;
    OutlineListCollectionAdapter* m_collectionAdapter = nullptr;
    OutlineListMenuSource* m_menuSource = nullptr;
    QPointer<OutlineListController> m_prevColumn;
    QPointer<OutlineListController> m_nextColumn;
    QPointer<QWidget> m_horizontalScrollTarget;
    int m_column = 0;
    double m_alphaValue = 1.0;
    qint64 m_lastUpdate;
    GuidedScrollRule m_scrollRule { GuidedScrollRule::Direction::vertical };
};
