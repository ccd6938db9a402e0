#pragma once

#include "Space_Atlas/browser/HighlightedRowChangesListener.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "foundation/WeakReference.h"

#include <QObject>

#include <memory>
#include <optional>

class FolderOutlineView;
class ListsDiagram;
class OutlineListCommands;
class OutlineListController;
class OutlineListControllerListener;
class OutlineListRows;

// What a browser column's list reports of the pointer and the keyboard: the hovered row is
// mirrored to the diagram, arrows move between columns, Tab leaves for the volume list, Space
// opens quick look, and presses on the list tell the column browser about the focus.
class OutlineListInput : public QObject, public HighlightedRowChangesListener {
public:
    OutlineListInput(OutlineListController& column, FolderOutlineView& view, OutlineListRows& rows,
        OutlineListCommands& commands, QObject* parent = nullptr);

    void setListener(std::optional<WeakReference<OutlineListControllerListener>> listener);
    void setDiagram(std::weak_ptr<ListsDiagram> diagram);

    void outlineViewDidChange(int row) override;
    bool processKeyDownWith(QKeyEvent& event) override;
    void outlineBecomeFirstResponderOnMouseDownEvent() override;
    void onDisabledOutlinePressed() override;

    // Tells the diagram the item under the pointer after the rows changed.
    void refreshHoveredItem();
    FileSystemItem* highlightedSystemItem() const { return m_highlightedSystemItem.get(); }

private:
    std::shared_ptr<OutlineListControllerListener> listener() const;

    OutlineListController& m_column;
    FolderOutlineView& m_view;
    OutlineListRows& m_rows;
    OutlineListCommands& m_commands;
    std::optional<WeakReference<OutlineListControllerListener>> m_listener;
    std::weak_ptr<ListsDiagram> m_diagram;
    int m_highlightedRow = -1;
    ItemRef m_highlightedSystemItem;
};
