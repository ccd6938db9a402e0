#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/RowDates.h"
#include "Space_Atlas/scan/TopLevelItemScanningState.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class CopiedFileItem;

// A row of the volume list: a mounted volume or a favourite or recent folder, with its
// sizes and dates, its scan state and the root of its last scan. Rows are no tree nodes,
// but answer the tree's read interface so that a row not scanned yet can stand where a
// folder is expected; tree updates after file operations go on to the last scan's root.
// Made and changed on the main thread; dates and the scanned root may be read anywhere.
class TopLevelItem : public VolumeFolderProtocol {
public:
    // `path` is the file system's bytes.
    TopLevelItem(const QByteArray& path, const QString& name, std::int64_t size, std::int64_t nfreesize,
        std::int64_t nodes);
    virtual ~TopLevelItem();
    TopLevelItem(const TopLevelItem&) = delete;
    TopLevelItem& operator=(const TopLevelItem&) = delete;

    // Same sizes within 0.01 %, same node count, name, path and dates (a date the other
    // row lacks matches).
    virtual bool isEqual(const TopLevelItem& other) const;
    // Copies the other row's values; the scan state and the scanned root stay.
    virtual void setPropsFrom(const TopLevelItem& other);

    std::int64_t getsize() const { return m_size; }
    std::int64_t getfsize() const { return m_freeSize; }
    std::int64_t getnodescount() const { return m_nodeCount; }
    QString getName() const { return m_name; }
    const QByteArray& getPath() const { return m_path; }
    // The path as text, to show.
    QString displayPath() const;
    TopLevelItemScanningState scanningState() const { return m_scanningState; }
    void setScanningState(TopLevelItemScanningState state) { m_scanningState = state; }
    std::shared_ptr<FolderSystemItem> scannedRoot() const;
    void setScannedRoot(std::shared_ptr<FolderSystemItem> root);
    // Read from the path when the row is made; any thread may read them.
    RowDates dates() const;
    void setDates(RowDates dates);

    virtual bool isFolder() const { return false; }
    virtual bool isNetworkVol() const { return false; }

    // Tree updates after file operations, passed to the last scan's root.
    bool updateRemovingItemsByPaths(const QByteArrayList& paths, std::vector<ItemRef>& resItems);
    bool addFileItems(
        const std::vector<CopiedFileItem>& items, const QUrl& toFolder, std::vector<ItemRef>& resItems);
    void updateAddedItemsToCollection(const QByteArrayList& paths);
    void updateRemovedItemsInCollection(const QByteArrayList& paths);

    // VolumeFolderProtocol.
    FolderSystemItem* getParent() const override { return nullptr; }
    FolderSystemItem* getTopParent() const override { return nullptr; }
    QString relativePath() const override { return getName(); }
    QByteArray getFullPath() const override { return m_path; }
    QString getDisplayName() const override;
    std::int64_t getOccSize() const override { return m_size - m_freeSize; }
    std::int64_t getChildrenCountedSize() const override { return getOccSize(); }
    std::int64_t getWholeItemSize() const override { return m_size; }
    double getFullRatio() const override;
    std::int64_t getTheSize() const override;
    bool getUseFreeSector() const override { return false; }
    void setUseFreeSector(bool) override { }
    int getChildDepth() const override { return 0; }
    int calcChildDepth() const override { return 0; }
    bool isMaxSizesValid() const override { return false; }
    const std::int64_t* getMaxSizesByLevels() const override { return nullptr; }
    std::span<FileSystemItem* const> childrenArray() const override { return {}; }
    std::size_t numberOfChildren() const override { return 0; }
    FileSystemItem* childAtIndex(std::size_t) const override { return nullptr; }
    bool isVol() const override { return false; }
    bool isNotScannedVolume() const override { return false; }
    bool isNotScannedFolder() const override { return false; }
    bool isMe(const VolumeFolderProtocol*) const override { return false; }
    VolumeFolderProtocol* getObject() override { return this; }
    FileSystemItem* getItemByFilePath(const QByteArray& path) override;
    std::uint8_t getTimeCode() const override { return 0; }
    bool isScanned() const override { return scannedRoot() != nullptr; }
    bool isCollected() const override { return false; }
    bool isSorted() const override { return false; }
    bool isTopCollected() const override { return false; }
    bool isHiddenFlag() const override { return false; }
    bool isTopHiddenFlag() const override { return false; }
    bool isTopTrashFlag() const override { return false; }
    std::int64_t calculateTotalSize() const override;
    QDateTime getCreationDate() const override { return dates().created; }
    QDateTime getModificationDate() const override { return dates().modified; }
    QDateTime getLastAccessDate() const override { return dates().accessed; }
    std::int64_t specialItemsSize(std::size_t&) const override { return 0; }

protected:
    // Guards the values other threads may read: dates, the scanned root, description texts.
    std::mutex& propertiesLock() const { return m_propertiesLock; }

private:
    mutable std::mutex m_propertiesLock;
    QString m_name;
    QByteArray m_path;
    RowDates m_dates;
    std::int64_t m_size;
    std::int64_t m_freeSize;
    std::int64_t m_nodeCount;
    TopLevelItemScanningState m_scanningState = TopLevelItemScanningState::notScanned;
    std::shared_ptr<FolderSystemItem> m_scannedRoot;
};
