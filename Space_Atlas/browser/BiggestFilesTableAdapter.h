#pragma once

#include "Space_Atlas/browser/FTViewControllerProtocol.h"
#include "Space_Atlas/browser/FileCellViewListener.h"
#include "Space_Atlas/browser/HighlightedRowChangesListener.h"

#include <QObject>

#include <memory>

class BiggestFilesList;
class BiggestFilesPane;
class ListsCollectionActions;
class ListsDiagram;

// Answers the biggest-files table about its rows: the hovered row is mirrored in the
// diagram, Space opens the preview window and Tab moves the focus to the diagram's menu,
// checkboxes add files to the collection or take them out, and rows can be dragged out
// (also onto a Trash target, which hands them to the collection). Collaborators are held
// weakly. Main thread only.
class BiggestFilesTableAdapter : public QObject,
                                 public FTViewControllerProtocol,
                                 public HighlightedRowChangesListener,
                                 public FileCellViewListener {
public:
    // `list` and `pane` outlive the adapter.
    BiggestFilesTableAdapter(const BiggestFilesList& list, BiggestFilesPane& pane, QObject* parent = nullptr);

    void setDiagram(std::weak_ptr<ListsDiagram> diagram) { m_diagram = std::move(diagram); }
    void setCollection(std::weak_ptr<ListsCollectionActions> collection)
    {
        m_collection = std::move(collection);
    }

    ItemRef hilitedItem() const { return m_hilitedItem; }
    // Reads the hovered row again (after the rows changed under the pointer).
    void updateHilitedItem();

    // FTViewControllerProtocol.
    void setHiliteOnRadial(FilesTableView& table) override;
    bool isCollectedItem(int row) const override;
    bool isHiddenOrTrashed(int row) const override;
    bool availableForDrag(int row) const override;
    std::unique_ptr<QMimeData> writeRowsToPasteboard(const QList<int>& rows) override;
    std::vector<ItemRef> itemsForRows(const QList<int>& rows) const override;
    void draggingSessionChanged(bool dragging) override;
    bool removeByDraggedImageInFTView(
        FilesTableView& table, const std::vector<ItemRef>& draggedItems) override;

    // HighlightedRowChangesListener.
    void outlineViewDidChange(int row) override { (void)row; }
    bool processKeyDownWith(QKeyEvent& event) override;

    // FileCellViewListener.
    void fileCellViewDidChangeSelection(FileCellView& cell, bool selected) override;

private:
    ItemRef firstSelectedItem() const;

    const BiggestFilesList& m_list;
    BiggestFilesPane& m_pane;
    std::weak_ptr<ListsDiagram> m_diagram;
    std::weak_ptr<ListsCollectionActions> m_collection;
    ItemRef m_hilitedItem;
};
