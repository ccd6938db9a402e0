#pragma once

#include "Space_Atlas/diagram/SectorItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QObject>

#include <memory>
#include <optional>

class DiagramCollection;
class DiagramCollectionActions;
class DiagramContextMenuListener;
class DiagramFavorites;
class PurgeableSpaceCleaner;
class QAction;
class QMenu;
class VolumeFolderProtocol;

// The diagram's context menu. Each time it opens it is built afresh for the sector under
// the pointer (or the diagram's root when the pointer is on no item), and its entries are
// shown, hidden, retitled and enabled for that item and the scan state. The pointed item,
// the root and a copy of the sector are taken when the menu opens: every command acts on
// them, wherever the pointer is when the command is chosen. Main thread only.
class DiagramContextMenuController : public QObject {
public:
    enum class Command {
        freeUpPurgeableSpace,
        selectDeselect,
        showInFinder,
        getInformation,
        quickLook,
        addToFavorite,
        quickRemove,
        moveToFolder,
        copyToFolder,
        goToFolder,
        goToParentFolder,
        goToRootFolder,
    };

    explicit DiagramContextMenuController(
        std::weak_ptr<PurgeableSpaceCleaner> cleaner, QObject* parent = nullptr);
    ~DiagramContextMenuController() override;

    QMenu* menu() const { return m_menu.get(); }

    // The collection the item is collected into or released from, and its commands.
    void setCollection(std::weak_ptr<DiagramCollection> collection) { m_collection = std::move(collection); }
    void setCollectionActions(std::weak_ptr<DiagramCollectionActions> actions)
    {
        m_actions = std::move(actions);
    }
    void setFavoritesController(std::weak_ptr<DiagramFavorites> favorites)
    {
        m_favorites = std::move(favorites);
    }
    void setListener(std::weak_ptr<DiagramContextMenuListener> listener) { m_listener = std::move(listener); }

    // Takes the pointed item, the root and the sector, rebuilds the entries and validates them.
    void menuNeedsUpdate();
    void menuDidClose();
    // Shows, hides, retitles and enables one entry; answers whether it is enabled.
    bool validateMenuItem(QAction& item);
    // The entry of a command, null when the menu has none.
    QAction* actionFor(Command command) const;
    void perform(Command command);

    // What the menu was opened on.
    ItemRef currentPointedItem() const { return m_currentPointedItem.lock(); }

private:
    // The tree item most commands act on: the pointed item, else the root as a tree folder.
    ItemRef commandItem() const;
    // The item the Finder and Quick Look commands act on: the pointed sector, else the root.
    SectorItem anyItemSector() const;
    FileSystemItem* rootFolderItem() const;
    int scanningState() const;
    bool mayBecomeFavorite() const;

    std::unique_ptr<QMenu> m_menu;
    std::weak_ptr<PurgeableSpaceCleaner> m_purgeableCleaner;
    std::weak_ptr<DiagramCollection> m_collection;
    std::weak_ptr<DiagramCollectionActions> m_actions;
    std::weak_ptr<DiagramFavorites> m_favorites;
    std::weak_ptr<DiagramContextMenuListener> m_listener;

    std::weak_ptr<FileSystemItem> m_currentPointedItem;
    std::weak_ptr<VolumeFolderProtocol> m_rootItem;
    std::optional<SectorItem> m_currentSector;
};
