#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/SpecialSystemItemType.h"

// A leaf directly under a volume root standing for space that no file accounts for:
// unscanned (the walk was stopped), inaccessible (unreadable folders) or purgeable.
// Its name is empty, so no path lookup ever finds it.
class SpecialSystemItem : public FileSystemItem {
    friend class FileSystemItem;

public:
    // The only constructor: appends the item to `parent` (a volume records a purgeable item).
    // Whoever makes it also raises the root's total by `size`.
    static SpecialSystemItem* initWithType(
        SpecialSystemItemType type, FolderSystemItem* parent, const QString& description, std::int64_t size);

    // The other item constructors make no special item.
    static FileSystemItem* initWithPathSize(
        QByteArrayView, FolderSystemItem*, std::int64_t, std::uint8_t, bool, bool)
        = delete;
    static FileSystemItem* initWithPathSizeNoParent(
        QByteArrayView, FolderSystemItem*, std::int64_t, std::uint8_t, bool, bool)
        = delete;
    static FileSystemItem* initWithPathSizeNoParent(
        ItemArena&, QByteArrayView, FolderSystemItem*, std::int64_t, std::uint8_t, bool, bool)
        = delete;

    QString itemDescription() const;
    SpecialSystemItemType type() const { return m_type; }
    // One size for the item: what the diagram draws, what the lists show and what a
    // recomputation counts. The purgeable-space cleaner changes it and moves the parent
    // totals itself.
    std::int64_t size() const { return mnselfsize(); }
    void setSize(std::int64_t size) { setMnselfsize(size); }

private:
    SpecialSystemItem(SpecialSystemItemType type, FolderSystemItem* parent, std::string_view description,
        std::int64_t size);

    std::string_view m_description;
    SpecialSystemItemType m_type;
};
