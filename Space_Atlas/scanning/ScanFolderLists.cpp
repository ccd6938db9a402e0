/*
 * Keeps the favourites and the recent folders, and carries out the commands that move folders
 * between or out of them. Either list may be null, and the methods then treat it as empty. An edit
 * changes the list, saves it and refills the volumes table from the shared state; selection comes
 * last, because a row must be in the table before it can be selected.
 */
#include "Space_Atlas/scanning/ScanFolderLists.h"

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/ScanSharedState.h"
#include "Space_Atlas/scanning/VolumeListRefresh.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"

ScanFolderLists::ScanFolderLists(const ScanSharedState& state)
    : m_state(state)
{
}

void ScanFolderLists::setControllers(
    std::shared_ptr<FFoldersController> favourites, std::shared_ptr<RecentsController> recents)
{
    m_favourites = std::move(favourites);
    m_recents = std::move(recents);
}

void ScanFolderLists::initPrefParameters()
{
    // The default list is built only when the preferences yield none.
    if (m_favourites && !m_favourites->initFromPreferences())
        m_favourites->initFolderListByDefault();
    if (m_recents && !m_recents->initFromPreferences())
        m_recents->initFolderListByDefault();
}

void ScanFolderLists::SavePrefParameters()
{
    if (m_favourites)
        m_favourites->saveToPreferences();
    if (m_recents)
        m_recents->saveToPreferences();
}

bool ScanFolderLists::isSelectedRecentFolder() const
{
    // Nothing may be selected, and a volume row never counts, even if its path is among the
    // recents.
    const std::shared_ptr<TopLevelItem> row = m_state.selectedRow();
    return row && row->isFolder() && isRecentFolder(row->getPath());
}

bool ScanFolderLists::isRecentFolder(const QByteArray& path) const
{
    return m_recents && m_recents->getFolderItemByPath(path);
}

bool ScanFolderLists::isFolderAtPathInFavorite(const QByteArray& path) const
{
    return m_favourites && m_favourites->getFolderItemByPath(path);
}

void ScanFolderLists::actionRemoveFolder()
{
    VolumesTableController* volumes = m_state.volumes;
    if (!volumes)
        return;
    const QByteArray path = volumes->getSelectedVolume();
    if (!path.isEmpty())
        removeFolderFromFavoriteWithPath(path);
}

void ScanFolderLists::actionAddToFavorites()
{
    // The check has already proved that there is a selected row, so it is used here without a null
    // test.
    if (isSelectedRecentFolder())
        addToFavoriteFolderWithPath(m_state.selectedRow()->getPath());
}

FolderItemsController* ScanFolderLists::listWithFolder(const QByteArray& path) const
{
    // The recents are searched first: a path held by both lists is taken out of the recents and
    // stays a favourite.
    if (isRecentFolder(path))
        return m_recents.get();
    if (isFolderAtPathInFavorite(path))
        return m_favourites.get();
    return nullptr;
}

void ScanFolderLists::removeFolderFromFavoriteWithPath(const QByteArray& path)
{
    FolderItemsController* list = listWithFolder(path);
    if (!list)
        return;
    // The walk of this very folder must stop before its item leaves the list; walks of other
    // folders go on.
    if (m_state.processingPath() == path)
        m_state.stopWalk();
    list->removeFolderFromList(path);
    list->saveToPreferences();
    VolumeListRefresh::fillVolumesTable(m_state, *this, false);
}

void ScanFolderLists::addToFavoriteFolderWithPath(const QByteArray& path)
{
    VolumesTableController* volumes = m_state.volumes;
    // Checked before anything changes, since the later steps need both the list and the table.
    if (!m_favourites || !volumes)
        return;
    // A volume or a favourite already listed is only selected.
    const CModel* model = m_state.model.get();
    // The volume's own path is selected, not the one passed in, because that is how its row is
    // listed.
    if (const std::shared_ptr<VolumeItem> volume = model ? model->getVolumeItemWithPath(path) : nullptr) {
        volumes->selectVolumeByNameOrAny(volume->getPath());
        return;
    }
    if (m_favourites->getFolderItemByPath(path)) {
        volumes->selectVolumeByNameOrAny(path);
        return;
    }
    // A recent row moves over to the favourites, with what was scanned in it.
    const std::shared_ptr<FolderItem> recent = m_recents ? m_recents->getFolderItemByPath(path) : nullptr;
    if (recent) {
        // The item itself is handed over instead of being created anew from the path, which is
        // what keeps its scan result. The local pointer holds it while it leaves the recents.
        const std::shared_ptr<FolderItem> moved = m_favourites->addFolderItemToList(recent);
        m_recents->removeFolderItemFromList(recent.get());
        m_recents->saveToPreferences();
        if (!moved)
            return;
    } else if (!m_favourites->addFolderToList(path, true)) {
        return;
    }
    m_favourites->saveToPreferences();
    VolumeListRefresh::fillVolumesTable(m_state, *this, false);
    volumes->selectVolumeByNameOrAny(path);
}
