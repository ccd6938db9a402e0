/*
 * Keeps the links that columns need and copies them into a column in two steps, prepareColumn and
 * then joinColumn. The setters only store, so a column keeps the value it was given until the
 * links are handed to it again. The context menu presenter differs: the columns' callbacks share
 * one stored function, and replacing its content reaches them all. The list proxy is not handed on
 * here, only returned to callers.
 */
#include "Space_Atlas/browser/OutlineColumnLinks.h"

#include "Space_Atlas/browser/ActiveListProxy.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListMenuSource.h"
#include "Space_Atlas/browser/OutlineListRows.h"

#include <QPointer>

void OutlineColumnLinks::setListener(std::optional<WeakReference<OutlineListControllerListener>> listener)
{
    m_listener = std::move(listener);
}

void OutlineColumnLinks::setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate)
{
    m_delegate = std::move(delegate);
}

void OutlineColumnLinks::setListsDiagram(std::weak_ptr<ListsDiagram> diagram)
{
    m_listsDiagram = std::move(diagram);
}

void OutlineColumnLinks::setCollection(std::optional<WeakReference<ListsCollectionActions>> collection)
{
    m_collection = std::move(collection);
}

void OutlineColumnLinks::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    m_selectionRules = std::move(rules);
}

void OutlineColumnLinks::setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy)
{
    m_listProxyController = std::move(proxy);
}

void OutlineColumnLinks::setScanningState(std::shared_ptr<ScanningInfoObserver> state)
{
    m_scanningState = std::move(state);
}

// Assigns into the shared object instead of replacing the pointer, so callbacks already handed out
// use the new presenter. An empty one makes them do nothing.
void OutlineColumnLinks::setContextMenuPresenter(ContextMenuPresenter presenter)
{
    *m_contextMenuPresenter = std::move(presenter);
}

void OutlineColumnLinks::setShowGeneralPreferences(std::function<void()> showGeneralPreferences)
{
    m_showGeneralPreferences = std::move(showGeneralPreferences);
}

// joinColumn does not repeat these two links, so a change of rules or scan state does not reach a
// column through joining.
void OutlineColumnLinks::prepareColumn(OutlineListController& column) const
{
    column.setSelectionRules(m_selectionRules);
    column.setScanningState(m_scanningState);
}

void OutlineColumnLinks::joinColumn(OutlineListController& column) const
{
    column.setListener(m_listener);
    column.setListsDiagram(m_listsDiagram);
    column.setCollection(m_collection);
    column.setDelegate(m_delegate);
    handOnContextMenuPresenter(column);
    handOnShowGeneralPreferences(column);
}

void OutlineColumnLinks::handOnContextMenuPresenter(OutlineListController& column) const
{
    // With no presenter the column gets an empty function instead of a callback that does nothing.
    // A presenter set later reaches such a column only when this is called again.
    if (!*m_contextMenuPresenter) {
        column.menuSource().setContextMenuPresenter({});
        return;
    }
    // The column stores this callback itself, so a guarded pointer is captured; it turns null if
    // the callback outlives the column.
    QPointer<OutlineListController> target(&column);
    // The presenter's shared_ptr is captured by value, so the callback does not depend on this
    // object's lifetime.
    column.menuSource().setContextMenuPresenter(
        [target, presenter = m_contextMenuPresenter](int clickedRow, QPoint globalPosition) {
            // The presenter is tested again at the press, since it may have been emptied after the
            // callback was handed over.
            if (target && *presenter)
                (*presenter)(*target, clickedRow, globalPosition);
        });
}

void OutlineColumnLinks::handOnShowGeneralPreferences(OutlineListController& column) const
{
    // The function is passed by copy, so a later change must be handed on by another call.
    column.rows().setShowGeneralPreferences(m_showGeneralPreferences);
}

std::shared_ptr<ListsDiagram> OutlineColumnLinks::diagram() const
{
    return m_listsDiagram.lock();
}

std::shared_ptr<ActiveListProxy> OutlineColumnLinks::listProxy() const
{
    // Null both when no proxy was set and when the one set has gone.
    return m_listProxyController ? m_listProxyController->lock() : nullptr;
}
