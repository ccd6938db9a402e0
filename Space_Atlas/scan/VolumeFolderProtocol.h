#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

class FileSystemItem;
class FolderSystemItem;

// The read interface that the diagram uses for a folder of the tree and for a row of the
// volume list alike, so that a row not scanned yet can stand where a folder is expected.
// Implementations are never deleted through this interface.
class VolumeFolderProtocol {
public:
    virtual FolderSystemItem* getParent() const = 0;
    virtual FolderSystemItem* getTopParent() const = 0;
    virtual QString relativePath() const = 0;
    // The path's bytes (LocalPath); a row of the volume list gives its stored path's.
    virtual QByteArray getFullPath() const = 0;
    virtual QString getDisplayName() const = 0;
    virtual std::int64_t getOccSize() const = 0;
    virtual std::int64_t getChildrenCountedSize() const = 0;
    virtual std::int64_t getWholeItemSize() const = 0;
    virtual double getFullRatio() const = 0;
    virtual std::int64_t getTheSize() const = 0;
    virtual bool getUseFreeSector() const = 0;
    virtual void setUseFreeSector(bool use) = 0;
    virtual int getChildDepth() const = 0;
    virtual int calcChildDepth() const = 0;
    virtual bool isMaxSizesValid() const = 0;
    // 14 entries (depth 0-13), or null when not kept.
    virtual const std::int64_t* getMaxSizesByLevels() const = 0;
    virtual std::span<FileSystemItem* const> childrenArray() const = 0;
    virtual std::size_t numberOfChildren() const = 0;
    virtual FileSystemItem* childAtIndex(std::size_t index) const = 0;
    virtual bool isVol() const = 0;
    virtual bool isNotScannedVolume() const = 0;
    virtual bool isNotScannedFolder() const = 0;
    virtual bool isMe(const VolumeFolderProtocol* other) const = 0;
    virtual VolumeFolderProtocol* getObject() = 0;
    virtual FileSystemItem* getItemByFilePath(const QByteArray& path) = 0;
    virtual std::uint8_t getTimeCode() const = 0;
    virtual bool isScanned() const = 0;
    virtual bool isCollected() const = 0;
    virtual bool isSorted() const = 0;
    virtual bool isTopCollected() const = 0;
    virtual bool isHiddenFlag() const = 0;
    virtual bool isTopHiddenFlag() const = 0;
    virtual bool isTopTrashFlag() const = 0;
    virtual std::int64_t calculateTotalSize() const = 0;
    // Null (invalid) dates when unreadable.
    virtual QDateTime getCreationDate() const = 0;
    virtual QDateTime getModificationDate() const = 0;
    virtual QDateTime getLastAccessDate() const = 0;
    // The total of the trailing special items; `index` receives the first one's position.
    virtual std::int64_t specialItemsSize(std::size_t& index) const = 0;

protected:
    VolumeFolderProtocol() = default;
    ~VolumeFolderProtocol() = default;
    VolumeFolderProtocol(const VolumeFolderProtocol&) = default;
    VolumeFolderProtocol& operator=(const VolumeFolderProtocol&) = default;
};
