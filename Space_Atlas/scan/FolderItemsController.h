#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

class CopiedFileItem;
class FolderItem;

namespace platform {
class UserDefaults;
}

// A list of folder rows of the volume list, kept in the user defaults as an array of
// absolute paths in list order (LocalPath::storedText: a path that is not UTF-8 is kept as its
// file URL). The list owns its rows; the volume list refers to the
// same row objects, so a row's scan state and last scan are shared. Main thread only.
class FolderItemsController {
public:
    using FolderItemPtr = std::shared_ptr<FolderItem>;

    explicit FolderItemsController(platform::UserDefaults& defaults);
    virtual ~FolderItemsController();
    FolderItemsController(const FolderItemsController&) = delete;
    FolderItemsController& operator=(const FolderItemsController&) = delete;

    // Appends a row for every stored path that is an absolute path or file URL of an existing folder
    // (cleaned, so "/a/b/" is "/a/b") and not listed already; no when the key holds no
    // array of paths. The preferences name and the sub-key are not read.
    bool initListFromPreferences(
        const QString& preferences, const QString& foldersKey, const QString& subKey);
    bool saveListToPreferences(const QString& preferences, const QString& foldersKey, const QString& subKey);
    virtual void initFolderListByDefault() { }
    virtual bool saveToPreferences() { return false; }

    // The first row whose path is exactly `path` (case-sensitive).
    FolderItemPtr getFolderItemByPath(const QByteArray& path) const;
    std::optional<std::size_t> getIndexOfItem(const FolderItem* item) const;
    // A row for an existing folder, named as the file manager names it; null when the
    // path cannot be described. It is not added.
    FolderItemPtr createFolderItemByPath(const QByteArray& path) const;
    // With `check` and a row of that path present: null, nothing changes. Else appends a
    // new row and answers it (null when none can be made).
    virtual FolderItemPtr addFolderToList(const QByteArray& path, bool check);
    FolderItemPtr addFolderItemToList(FolderItemPtr item);
    void removeFolderFromList(const QByteArray& path);
    void removeFolderItemFromList(const FolderItem* item);
    const std::vector<FolderItemPtr>& getFoldersArray() const { return m_foldersList; }
    void cleanFoldersLit();

    // After items were removed: rows of a removed folder or of a folder inside one leave
    // the list (which is then saved); the other rows cut the items out of their last scan.
    // Answers whether a scan changed; `removedFolder` tells whether a row left.
    bool updateAllAfterRemovingFiles(
        const QByteArrayList& removedPaths, std::vector<ItemRef>& resItems, bool* removedFolder = nullptr);
    // After items were copied or moved into `toFolder`: every row adds them to its last scan.
    bool updateAllAfterCreatingFiles(
        const std::vector<CopiedFileItem>& items, const QUrl& toFolder, std::vector<ItemRef>& resItems);
    void updateAddedItemsToCollection(const QByteArrayList& paths);
    void updateRemovedItemsInCollection(const QByteArrayList& paths);

protected:
    platform::UserDefaults& defaults() const { return m_defaults; }
    std::vector<FolderItemPtr>& foldersList() { return m_foldersList; }

private:
    platform::UserDefaults& m_defaults;
    std::vector<FolderItemPtr> m_foldersList;
};
