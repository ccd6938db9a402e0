/*
 * Builds a parentless item from a text path, storing the path as UTF-8 in the tree's main arena
 * and decoding it again on request.
 */
#include "Space_Atlas/scan/FileSystemItemSirota.h"

#include "Space_Atlas/scan/FileSystemTree.h"

#include <QFileInfo>

FileSystemItemSirota::FileSystemItemSirota(
    std::int64_t size, bool hidden, std::string_view fullpath, bool bDIR)
    : FileSystemItem(FileSystemItemKind::Sirota, nullptr, size, 0, hidden, false)
    , m_fullpath(fullpath)
    , m_bDIR(bDIR)
{
}

FileSystemItemSirota* FileSystemItemSirota::initWithFullPath(
    FileSystemTree& tree, const QString& fullpath, bool bDIR, std::int64_t itemsize)
{
    ItemArena& arena = tree.mainArena();
    // Takes what follows the last slash: "/a/.b" gives ".b", which counts as hidden, while "/a/b/"
    // gives an empty name, which does not.
    const QString name = QFileInfo(fullpath).fileName();
    std::string_view path = arena.copyString(fullpath.toUtf8());
    return allocateNode<FileSystemItemSirota>(
        arena, name.toUtf8(), itemsize, name.startsWith(u'.'), path, bDIR);
}

QString FileSystemItemSirota::sirotaFullPath() const
{
    return QString::fromUtf8(m_fullpath.data(), qsizetype(m_fullpath.size()));
}
