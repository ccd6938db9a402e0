#pragma once

#include "Space_Atlas/access/OptionallyAccessibleFolder.h"

#include <array>
#include <cstddef>
#include <functional>

// A place whose access may change while the application runs: one of the user's own
// folders, or the whole set of protected folders (Full Disk Access).
class AccessType {
public:
    using FolderType = OptionallyAccessibleFolder::OptionallyAccessibleFolderType;

    static constexpr AccessType folder(FolderType type) { return AccessType(false, type); }
    static constexpr AccessType fullDisk() { return AccessType(true, FolderType::documents); }

    constexpr bool isFullDisk() const { return m_fullDisk; }
    // Meaningful for a folder only.
    constexpr FolderType folderType() const { return m_folderType; }

    // The folders in their own order, then Full Disk Access.
    static constexpr std::array<AccessType, 4> allTypes()
    {
        return { folder(FolderType::documents), folder(FolderType::desktop), folder(FolderType::downloads),
            fullDisk() };
    }

    // Full Disk Access hashes 0; a folder 1 and then its type.
    std::size_t hash() const;

    // Ordered as allTypes() lists them.
    constexpr bool operator<(const AccessType& other) const { return rank() < other.rank(); }
    constexpr bool operator==(const AccessType& other) const { return rank() == other.rank(); }

private:
    constexpr AccessType(bool fullDisk, FolderType type)
        : m_fullDisk(fullDisk)
        , m_folderType(type)
    {
    }
    constexpr int rank() const { return m_fullDisk ? 3 : static_cast<int>(m_folderType); }

    bool m_fullDisk;
    FolderType m_folderType;
};

namespace std {
template <> struct hash<AccessType> {
    std::size_t operator()(const AccessType& type) const { return type.hash(); }
};
} // namespace std
