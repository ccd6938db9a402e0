/*
 * Hashes an access type, ignoring the folder type for Full Disk Access just as equality does.
 */
#include "Space_Atlas/access/AccessType.h"

#include <QHashFunctions>

std::size_t AccessType::hash() const
{
    if (m_fullDisk)
        return qHash(0);
    return qHashMulti(0, 1, static_cast<int>(m_folderType));
}
