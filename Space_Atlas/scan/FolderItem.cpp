/*
 * Passes its five arguments unchanged to the base row, with no logic of its own.
 */
#include "Space_Atlas/scan/FolderItem.h"

FolderItem::FolderItem(
    const QByteArray& path, const QString& name, std::int64_t size, std::int64_t nfreesize, std::int64_t nodes)
    : TopLevelItem(path, name, size, nfreesize, nodes)
{
}
