#pragma once

#include <array>

class DiskAccessRestoreManager;
class PathsGenerator;

// Whether one of the user's own file folders (Documents, Desktop, Downloads) can be read now.
class OptionallyAccessibleFolder {
public:
    enum class OptionallyAccessibleFolderType { documents = 0, desktop = 1, downloads = 2 };
    static constexpr std::array<OptionallyAccessibleFolderType, 3> allCases {
        OptionallyAccessibleFolderType::documents, OptionallyAccessibleFolderType::desktop,
        OptionallyAccessibleFolderType::downloads
    };

    static OptionallyAccessibleFolder& shared();
    // `manager` null: no folder is accessible.
    OptionallyAccessibleFolder(const PathsGenerator& paths, const DiskAccessRestoreManager* manager);

    bool isAccessible(OptionallyAccessibleFolderType type) const;

private:
    const PathsGenerator& m_paths;
    const DiskAccessRestoreManager* m_manager;
};
