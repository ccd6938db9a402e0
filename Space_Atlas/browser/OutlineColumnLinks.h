#pragma once

#include "foundation/WeakReference.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class ActiveListProxy;
class ListsCollection;
class ListsCollectionActions;
class ListsDiagram;
class OutlineListController;
class OutlineListControllerDelegate;
class OutlineListControllerListener;
class ScanningInfoObserver;

// The collaborators the column browser hands to each of its columns: the scan controller,
// the diagram, the collection and its selection rules, the scan state, the context menu and
// what the information popovers offer. A column gets them when it is made and when it joins
// the row of columns; the list proxy reaches the first column only.
class OutlineColumnLinks {
public:
    // Opens the rows' context menu of a column for a press over `clickedRow` (-1: outside the rows).
    using ContextMenuPresenter
        = std::function<void(OutlineListController& column, int clickedRow, QPoint globalPosition)>;

    void setListener(std::optional<WeakReference<OutlineListControllerListener>> listener);
    void setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate);
    void setListsDiagram(std::weak_ptr<ListsDiagram> diagram);
    void setCollection(std::optional<WeakReference<ListsCollectionActions>> collection);
    void setSelectionRules(std::optional<WeakReference<ListsCollection>> rules);
    void setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy);
    void setScanningState(std::shared_ptr<ScanningInfoObserver> state);
    void setContextMenuPresenter(ContextMenuPresenter presenter);
    void setShowGeneralPreferences(std::function<void()> showGeneralPreferences);

    // What a new column is made with.
    void prepareColumn(OutlineListController& column) const;
    // What a column gets when it joins the row of columns.
    void joinColumn(OutlineListController& column) const;
    // Hands the context menu (or none) to the column.
    void handOnContextMenuPresenter(OutlineListController& column) const;
    // Hands what the information popovers offer to the column.
    void handOnShowGeneralPreferences(OutlineListController& column) const;

    std::shared_ptr<ListsDiagram> diagram() const;
    std::shared_ptr<ActiveListProxy> listProxy() const;

private:
    std::optional<WeakReference<OutlineListControllerListener>> m_listener;
    std::optional<WeakReference<OutlineListControllerDelegate>> m_delegate;
    std::weak_ptr<ListsDiagram> m_listsDiagram;
    std::optional<WeakReference<ListsCollectionActions>> m_collection;
    std::optional<WeakReference<ListsCollection>> m_selectionRules;
    std::optional<WeakReference<ActiveListProxy>> m_listProxyController;
    std::shared_ptr<ScanningInfoObserver> m_scanningState;
    // Shared with the columns' presenters, which outlive no browser but may outlive a change.
    std::shared_ptr<ContextMenuPresenter> m_contextMenuPresenter = std::make_shared<ContextMenuPresenter>();
    std::function<void()> m_showGeneralPreferences;
};
