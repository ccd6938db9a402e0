#pragma once

#include "Space_Atlas/diagram/DiagramMenuCommand.h"
#include "Space_Atlas/diagram/DragFileInfo.h"
#include "Space_Atlas/diagram/SectorItem.h"
#include "Space_Atlas/scan/CollectionAction.h"

#include <QPixmap>
#include <QPointF>
#include <QByteArrayList>
#include <Qt>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class DiagramCollectionActions;
class DiagramFavorites;
class DiagramItemCommands;
class FolderSystemItem;
class QAction;
class QMimeData;
class RadialAnimations;
class RadialCollecting;
class RadialDiagramState;
class RadialPointerInput;
class RadialSelection;

// The diagram's commands: copying and dragging items out in the application's path-list
// pasteboard format, and the main menu's file, diagram and favourite commands. A main-menu
// command uses the pointed sector only while the pointer is over the diagram, so a sector
// hovered earlier is never acted on from the menu bar. Main thread only.
class RadialCommands {
public:
    // Runs a drag of `data` with `icon` under the pointer; answers the drop's action. The
    // desktop's drag by default. The data stays the commands' own, freed once the drag ends.
    using DragStarter
        = std::function<Qt::DropAction(const QMimeData& data, const QPixmap& icon, QPointF point)>;

    RadialCommands(RadialDiagramState& state, RadialSelection& selection, const RadialCollecting& collecting,
        const RadialPointerInput& pointer, RadialAnimations& animations);
    RadialCommands(const RadialCommands&) = delete;
    RadialCommands& operator=(const RadialCommands&) = delete;

    // The targets of the commands, held weakly; none when not wired or gone.
    void setItemCommands(std::weak_ptr<DiagramItemCommands> commands)
    {
        m_itemCommands = std::move(commands);
    }
    std::shared_ptr<DiagramItemCommands> itemCommands() const { return m_itemCommands.lock(); }
    void setCollectionActions(std::weak_ptr<DiagramCollectionActions> actions)
    {
        m_collectionActions = std::move(actions);
    }
    std::shared_ptr<DiagramCollectionActions> collectionActions() const { return m_collectionActions.lock(); }
    const std::weak_ptr<DiagramCollectionActions>& collectionActionsReference() const
    {
        return m_collectionActions;
    }
    void setFavorites(std::weak_ptr<DiagramFavorites> favorites) { m_favorites = std::move(favorites); }
    std::shared_ptr<DiagramFavorites> favorites() const { return m_favorites.lock(); }
    const std::weak_ptr<DiagramFavorites>& favoritesReference() const { return m_favorites; }

    // Puts `paths` in the path-list type and as plain text into `data`; false, and nothing
    // written, for an empty list.
    static bool writeFilePaths(const QByteArrayList& paths, QMimeData& data);
    // The path of an object of the diagram: the markers stand for the root; an item for
    // unscanned, inaccessible or purgeable space gives its parent's path.
    QByteArray getFullPathForObject(const SectorItem& sector) const;

    // The sector menu commands may act on: the pointed one while the pointer is over the
    // diagram, else none.
    SectorItem commandPointedSector() const;

    // Drag out.
    std::optional<DragFileInfo> getDragFileInfoByPoint(QPointF point) const;
    bool dragFromDiagramByPoint(QPointF point);
    void setDragStarter(DragStarter starter) { m_dragStarter = std::move(starter); }
    // A drag that ended on the Trash: the item taken at the drag's start goes, when it may
    // still be removed; never the sector under the pointer now.
    void removeDraggedItem(const DragFileInfo& info);

    // Copy: the pointed item's path, else the first selected sector's, else the root's; the
    // descriptive text for an item that stands for space without a path of its own.
    QByteArrayList copyPaths() const;
    void copy();

    // Main menu.
    bool validateMenuCommand(DiagramMenuCommand command, QAction* item);
    void performMenuCommand(DiagramMenuCommand command);
    // Selected items (the pointed one first) that accept the collection's action code, each
    // once; at most `limit` of them.
    std::vector<ItemRef> itemsForAction(
        CollectionAction action, std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

private:
    SectorItem rootSector() const;
    FileSystemItem* rootFolderItem() const;
    bool isItemRemovable(const FileSystemItem* item) const;
    // The folder the favourites command would add, or none.
    FolderSystemItem* getFolderForAddToFavorite() const;

    RadialDiagramState& m_state;
    RadialSelection& m_selection;
    const RadialCollecting& m_collecting;
    const RadialPointerInput& m_pointer;
    RadialAnimations& m_animations;
    DragStarter m_dragStarter;
    std::weak_ptr<DiagramItemCommands> m_itemCommands;
    std::weak_ptr<DiagramCollectionActions> m_collectionActions;
    std::weak_ptr<DiagramFavorites> m_favorites;
};
