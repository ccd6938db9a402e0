#pragma once

#include <QByteArray>

#include <memory>

class FFoldersController;
class FolderItemsController;
class RecentsController;
struct ScanSharedState;

// The favourite and the recent folders of the volume list: loading and saving them with the
// user defaults, and the commands that move a folder between them or off the list.
class ScanFolderLists {
public:
    // The rows and the walk of `state`: a removed folder's walk stops, the list is rebuilt.
    explicit ScanFolderLists(const ScanSharedState& state);
    ScanFolderLists(const ScanFolderLists&) = delete;
    ScanFolderLists& operator=(const ScanFolderLists&) = delete;

    void setControllers(
        std::shared_ptr<FFoldersController> favourites, std::shared_ptr<RecentsController> recents);
    const std::shared_ptr<FFoldersController>& favourites() const { return m_favourites; }
    const std::shared_ptr<RecentsController>& recents() const { return m_recents; }

    // Favourites and recents in the user defaults.
    void initPrefParameters();
    void SavePrefParameters();

    // The selected row is a recent folder.
    bool isSelectedRecentFolder() const;
    bool isRecentFolder(const QByteArray& path) const;
    bool isFolderAtPathInFavorite(const QByteArray& path) const;
    // The selected folder row leaves its list.
    void actionRemoveFolder();
    // A recent folder row becomes a favourite.
    void actionAddToFavorites();
    void removeFolderFromFavoriteWithPath(const QByteArray& path);
    void addToFavoriteFolderWithPath(const QByteArray& path);

private:
    FolderItemsController* listWithFolder(const QByteArray& path) const;

    const ScanSharedState& m_state;
    std::shared_ptr<FFoldersController> m_favourites;
    std::shared_ptr<RecentsController> m_recents;
};
