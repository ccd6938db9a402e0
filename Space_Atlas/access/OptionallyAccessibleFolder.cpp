/*
 * Maps a folder type to its path and asks the access manager about that path. No answer is kept
 * here, so each call asks again.
 */
#include "Space_Atlas/access/OptionallyAccessibleFolder.h"

#include "Space_Atlas/access/DiskAccessRestoreManager.h"
#include "Space_Atlas/scan/PathsGenerator.h"

OptionallyAccessibleFolder& OptionallyAccessibleFolder::shared()
{
    static OptionallyAccessibleFolder folder(
        PathsGenerator::GetInstance(), &DiskAccessRestoreManager::sharedManager());
    return folder;
}

// Neither argument is owned; both must outlive this object.
OptionallyAccessibleFolder::OptionallyAccessibleFolder(
    const PathsGenerator& paths, const DiskAccessRestoreManager* manager)
    : m_paths(paths)
    , m_manager(manager)
{
}

bool OptionallyAccessibleFolder::isAccessible(OptionallyAccessibleFolderType type) const
{
    using Getter = const QString& (PathsGenerator::*)() const;
    // Entries follow the enum's values, as the type is the index: downloads = 2 picks the third
    // getter. A new type needs an entry here too.
    static constexpr std::array<Getter, 3> optionallyAccessibleFolderPaths {
        &PathsGenerator::buildUserDocumentsDirectory, &PathsGenerator::buildUserDesktopDirectory,
        &PathsGenerator::buildUserDownloadsDirectory
    };
    if (!m_manager)
        return false;
    return m_manager->isPathAccessible((m_paths.*optionallyAccessibleFolderPaths[static_cast<int>(type)])());
}
