/*
 * Builds a parentless item that keeps its own path, with the node and the path bytes both placed
 * in the tree's main arena.
 */
#include "Space_Atlas/scan/FileSystemItemOrphan.h"

#include "Space_Atlas/scan/FileSystemTree.h"
#include "platform/LocalPath.h"

#include <QFileInfo>

FileSystemItemOrphan::FileSystemItemOrphan(
    std::int64_t size, bool hidden, std::string_view fullpath, bool bDIR)
    : FileSystemItem(FileSystemItemKind::Orphan, nullptr, size, 0, hidden, false)
    , m_fullpath(fullpath)
    , m_isDir(bDIR)
{
}

FileSystemItemOrphan* FileSystemItemOrphan::initWithFullPath(
    FileSystemTree& tree, const QByteArray& fullpath, bool bDIR, std::int64_t itemsize)
{
    ItemArena& arena = tree.mainArena();
    const QByteArray name = LocalPath::fileName(fullpath);
    // The node keeps only a view, so the bytes go into the arena first and then last as long as
    // the tree.
    std::string_view path = arena.copyString(fullpath);
    return allocateNode<FileSystemItemOrphan>(arena, name, itemsize, name.startsWith('.'), path, bDIR);
}

QByteArray FileSystemItemOrphan::orphanFullPath() const
{
    // A deep copy, so the result stays valid after the tree is gone.
    return QByteArray(m_fullpath.data(), qsizetype(m_fullpath.size()));
}
