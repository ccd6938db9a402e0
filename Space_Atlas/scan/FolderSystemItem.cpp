/*
 * Creates folder and package nodes in a tree's arena, edits their child arrays and keeps their
 * size totals. Creation runs allocateNode and then applyCreationRules, which turns the node into a
 * package when asked; after that the child edits leave it alone. addChild, removeChild and
 * replaceChild touch neither the child's parent link nor the totals, so sizes are corrected
 * through increaseTotalSize and decreaseTotalSize or by recomputing the subtree. Child arrays come
 * from the tree's pool and can be handed between folders. State that exists only on a volume is
 * reached by a cast after a kind check.
 */
#include "Space_Atlas/scan/FolderSystemItem.h"

#include "Space_Atlas/scan/FileSystemItemAttributes.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemCutItem.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/TreePathLookup.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

bool isTrashName(std::string_view name)
{
    return name == ".Trashes" || name == ".Trash";
}

} // namespace

FolderSystemItem::FolderSystemItem(FileSystemItemKind kind, FolderSystemItem* parent, std::int64_t size, bool,
    std::uint8_t timeCode, bool hidden, bool cloud)
    : FileSystemItem(kind, parent, size, timeCode, hidden, cloud)
{
}

// The constructor is given no name and ignores its package argument, so both are dealt with here,
// once the node is allocated. The trash flag needs the hidden flag as well as an exact,
// case-sensitive name: a visible ".Trash" stays an ordinary folder.
void FolderSystemItem::applyCreationRules(bool bPack)
{
    if (isHiddenFlag() && isTrashName(nameBytes()))
        setTrashFlag(true);
    if (bPack)
        SetitsLeafPackage();
}

// Only the address matters: packages of every tree share this one static array, and their count of
// 0 keeps its null entry from being read. It does not come from a pool, so it must not be released
// to one.
FileSystemItem** FolderSystemItem::leafMarker()
{
    static FileSystemItem* marker[1] = { nullptr };
    return marker;
}

FolderSystemItem* FolderSystemItem::initWithPathSize(QByteArrayView name, FolderSystemItem* parent,
    std::int64_t itemsize, bool bPack, std::uint8_t timeCode, bool hidden, bool cloud)
{
    FolderSystemItem* folder
        = initWithPathSizeNoParent(name, parent, itemsize, bPack, timeCode, hidden, cloud);
    parent->addChild(folder);
    return folder;
}

// The arena is taken from the parent, so a folder without a parent needs the overload that names
// its arena.
FolderSystemItem* FolderSystemItem::initWithPathSizeNoParent(QByteArrayView name, FolderSystemItem* parent,
    std::int64_t itemsize, bool bPack, std::uint8_t timeCode, bool hidden, bool cloud)
{
    return initWithPathSizeNoParent(arenaOf(parent), name, parent, itemsize, bPack, timeCode, hidden, cloud);
}

FolderSystemItem* FolderSystemItem::initWithPathSizeNoParent(ItemArena& arena, QByteArrayView name,
    FolderSystemItem* parent, std::int64_t itemsize, bool bPack, std::uint8_t timeCode, bool hidden,
    bool cloud)
{
    auto folder = allocateNode<FolderSystemItem>(
        arena, name, FileSystemItemKind::Folder, parent, itemsize, bPack, timeCode, hidden, cloud);
    folder->applyCreationRules(bPack);
    return folder;
}

FolderSystemItem* FolderSystemItem::initWithPathSize(QByteArrayView name, FolderSystemItem* parent,
    std::int64_t itemsize, bool bPack, ChildrenArray children, std::uint8_t timeCode, bool hidden, bool cloud)
{
    FolderSystemItem* folder
        = initWithPathSizeNoParent(name, parent, itemsize, bPack, timeCode, hidden, cloud);
    if (!bPack)
        folder->adoptChildren(children);
    return folder;
}

FolderSystemItem* FolderSystemItem::rootItem()
{
    // The static pointer keeps the tree, and with it the arena holding the root node, alive until
    // the program ends. It must be initialized before `root`, which allocates from it.
    static const std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    static FolderSystemItem* const root
        = initWithPathSizeNoParent(tree->mainArena(), "/", nullptr, 0, false, 0, false, false);
    return root;
}

// MARK: children

void FolderSystemItem::addChild(FileSystemItem* child)
{
    if (!child)
        return;
    if (isPack()) {
        qWarning("A package never gains children");
        return;
    }
    // The old array goes back to the pool only after its pointers are copied. The capacity the
    // pool reports is stored because a later release has to pass it back.
    if (m_count == m_capacity) {
        ChildArrayPool& pool = tree().childArrays();
        std::uint32_t capacity = 0;
        FileSystemItem** grown = pool.allocate(ChildArrayPool::grownCapacity(m_capacity), capacity);
        // An empty folder may have a null array, which must not be passed to memcpy even for zero
        // bytes.
        if (m_count)
            std::memcpy(grown, m_children, m_count * sizeof(FileSystemItem*));
        pool.release(m_children, m_capacity);
        m_children = grown;
        m_capacity = capacity;
    }
    m_children[m_count++] = child;
    // The child may be a node of another tree. This folder keeps a plain pointer to it, so that
    // tree has to last as long as this one.
    if (&child->tree() != &tree())
        tree().keepAlive(child->tree());
    if (kind() == FileSystemItemKind::Volume && child->isPurgeable())
        static_cast<VolumeSystemItem*>(this)->setPurgeableSpaceItem(child);
}

void FolderSystemItem::removeChild(FileSystemItem* child)
{
    if (!m_children || isPack())
        return;
    // Compacts in place, keeping the order of the remaining children and the capacity. With A, B,
    // A, C and A removed, B and C move to positions 0 and 1 and the count becomes 2.
    std::uint32_t kept = 0;
    for (std::uint32_t index = 0; index < m_count; ++index) {
        if (m_children[index] != child)
            m_children[kept++] = m_children[index];
    }
    m_count = kept;
    // The volume also points straight at its purgeable item, and that pointer must not outlast the
    // item's place among the children.
    if (kind() == FileSystemItemKind::Volume) {
        auto volume = static_cast<VolumeSystemItem*>(this);
        if (volume->purgeableSpaceItem() == child)
            volume->setPurgeableSpaceItem(nullptr);
    }
}

void FolderSystemItem::removeChildAndRecalc(FileSystemItem* child)
{
    if (!child)
        return;
    // The size is subtracted here and in every folder above without checking that the child is
    // listed, so call this only for a current child whose size is already in the totals.
    decreaseTotalSize(child->gettotalsize());
    removeChild(child);
    initSizesByLevels();
}

void FolderSystemItem::replaceChild(FileSystemItem* oldChild, FileSystemItem* newChild)
{
    if (!newChild || isPack())
        return;
    for (std::uint32_t index = 0; index < m_count; ++index) {
        if (m_children[index] == oldChild) {
            m_children[index] = newChild;
            if (&newChild->tree() != &tree())
                tree().keepAlive(newChild->tree());
            // Keeps the volume's direct pointer in step: a purgeable newcomer takes it over, while
            // an ordinary item replacing the purgeable one clears it.
            if (kind() == FileSystemItemKind::Volume) {
                auto volume = static_cast<VolumeSystemItem*>(this);
                if (newChild->isPurgeable())
                    volume->setPurgeableSpaceItem(newChild);
                else if (volume->purgeableSpaceItem() == oldChild)
                    volume->setPurgeableSpaceItem(nullptr);
            }
            return;
        }
    }
}

bool FolderSystemItem::containsObject(const FileSystemItem* child) const
{
    auto children = childrenArray();
    return std::find(children.begin(), children.end(), child) != children.end();
}

void FolderSystemItem::SetitsLeafPackage()
{
    if (kind() == FileSystemItemKind::Volume)
        return; // a volume is never a package
    // Only the array of pointers is given back; the child nodes are not touched. This must happen
    // before the marker overwrites the pointer, and a folder that is already a package has nothing
    // to return.
    if (m_children != leafMarker())
        tree().childArrays().release(m_children, m_capacity);
    m_children = leafMarker();
    m_count = 0;
    m_capacity = 0;
}

FolderSystemItem::ChildrenArray FolderSystemItem::releaseChildrenArray()
{
    if (isPack() || !m_children)
        return {};
    // The fields are cleared so that two folders never hold, and later release, the same array.
    // The children still name their previous parent until adoptChildren changes that.
    ChildrenArray released { m_children, m_count, m_capacity };
    m_children = nullptr;
    m_count = 0;
    m_capacity = 0;
    return released;
}

// Whatever array this folder had is released first, so `children` must not be that same array.
void FolderSystemItem::takeChildrenArray(ChildrenArray children)
{
    if (m_children && m_children != leafMarker())
        tree().childArrays().release(m_children, m_capacity);
    m_children = children.items;
    m_count = children.count;
    m_capacity = children.capacity;
}

void FolderSystemItem::adoptChildren(ChildrenArray children)
{
    takeChildrenArray(children);
    for (std::uint32_t index = 0; index < m_count; ++index)
        m_children[index]->m_parent = this;
}

// Adds up the run of unscanned, inaccessible and purgeable items at the end of the array and sets
// `index` to where it starts. For file 50, file 30, unscanned 10, purgeable 5 it answers 15 with
// index 2. The walk stops at the first ordinary child from the end, so special items placed
// earlier are not counted. With no array, `index` is left unchanged.
std::int64_t FolderSystemItem::specialItemsSize(std::size_t& index) const
{
    if (!m_children)
        return 0;
    index = m_count;
    std::int64_t total = 0;
    for (std::uint32_t position = m_count; position-- > 0;) {
        const FileSystemItem* child = m_children[position];
        if (!child->isUnscanned() && !child->isInaccessible() && !child->isPurgeable())
            break;
        index = position;
        total += child->gettotalsize();
    }
    return total;
}

FileSystemItem* FolderSystemItem::childAtIndex(std::size_t index) const
{
    if (isPack() || index >= m_count)
        return nullptr;
    return m_children[index];
}

// MARK: sizes

// The recomputations run over every node of the tree on each linking pass of a walk, so
// plain files and folders, nearly all the nodes, are handled inline.
std::int64_t FolderSystemItem::recomputeChildren()
{
    std::int64_t total = 0;
    // A package has no children to add up, so its total is the size stored by setNAddSize.
    if (m_children == leafMarker()) {
        total = m_addSize;
    } else {
        FileSystemItem* const* children = m_children;
        const std::uint32_t count = m_count;
        for (std::uint32_t index = 0; index < count; ++index) {
            FileSystemItem* child = children[index];
            const FileSystemItemKind childKind = child->kind();
            if (childKind == FileSystemItemKind::File)
                total += std::max<std::int64_t>(child->mnselfsize(), 0);
            else if (childKind == FileSystemItemKind::Folder)
                total += static_cast<FolderSystemItem*>(child)->recomputeChildren();
            else
                total += child->recomputeTotal();
        }
    }
    // One store: a reader on another thread never sees a partial sum.
    setMnselfsize(total);
    // A cut item stores the plain sum but hands its parent the scaled total, so the folders above
    // follow the animation.
    return kind() == FileSystemItemKind::FolderCut ? gettotalsize() : total;
}

// Also raises the largest size seen at each level. At level 0, with files 5 and 8 and a folder
// holding one file of 20, entry 2 becomes 20, entry 1 becomes 20 and entry 0 becomes 33. Entries
// are only ever raised, so clear the table before a fresh pass.
std::int64_t FolderSystemItem::recomputeChildrenWithMaxSizes(std::int64_t* maxSizes, int level)
{
    const int childLevel = level + 1;
    // The lowest possible value means "no file here" and never wins the comparison after the loop.
    std::int64_t largestFile = std::numeric_limits<std::int64_t>::min();
    std::int64_t total = 0;
    FileSystemItem* const* children = m_children;
    const std::uint32_t count = m_count;
    for (std::uint32_t index = 0; index < count; ++index) {
        FileSystemItem* child = children[index];
        const FileSystemItemKind childKind = child->kind();
        if (childKind == FileSystemItemKind::File) {
            const std::int64_t size = child->mnselfsize();
            total += size;
            // Packages take the last branch: this method reads only the children array, and a
            // package's count of 0 would give it a total of 0.
            largestFile = std::max(largestFile, size);
        } else if (childKind == FileSystemItemKind::Folder
            && static_cast<FolderSystemItem*>(child)->m_children != leafMarker()) {
            total
                += static_cast<FolderSystemItem*>(child)->recomputeChildrenWithMaxSizes(maxSizes, childLevel);
        } else {
            total += child->recomputeTotalWithMaxSizes(maxSizes, childLevel);
        }
    }
    if (childLevel < VolumeSystemItem::levelCount && maxSizes[childLevel] < largestFile)
        maxSizes[childLevel] = largestFile;
    setMnselfsize(total);
    const std::int64_t counted = kind() == FileSystemItemKind::FolderCut ? gettotalsize() : total;
    if (level >= 0 && level < VolumeSystemItem::levelCount && maxSizes[level] < counted)
        maxSizes[level] = counted;
    return counted;
}

// Applies the change to this folder and each one above it, so the ancestors need no recomputation.
void FolderSystemItem::increaseTotalSize(std::int64_t size)
{
    FileSystemTree::assertMainThread();
    for (FolderSystemItem* folder = this; folder; folder = folder->FileSystemItem::getParent())
        folder->addToMnselfsize(size);
}

void FolderSystemItem::decreaseTotalSize(std::int64_t size)
{
    increaseTotalSize(-size);
}

// Zeroing the table makes isMaxSizesValid answer no until sizes are recomputed. Kinds other than a
// volume have no table and are left alone.
void FolderSystemItem::initSizesByLevels()
{
    if (kind() == FileSystemItemKind::Volume)
        static_cast<VolumeSystemItem*>(this)->maxSizesByLevels().fill(0);
}

bool FolderSystemItem::getUseFreeSector() const
{
    return kind() == FileSystemItemKind::Volume
        && static_cast<const VolumeSystemItem*>(this)->useFreeSector();
}

void FolderSystemItem::setUseFreeSector(bool use)
{
    if (kind() == FileSystemItemKind::Volume)
        static_cast<VolumeSystemItem*>(this)->storeUseFreeSector(use);
}

// Entry 0 receives the volume's own total, so a volume whose total is 0 also counts as not valid.
bool FolderSystemItem::isMaxSizesValid() const
{
    return kind() == FileSystemItemKind::Volume
        && static_cast<const VolumeSystemItem*>(this)->maxSizesByLevels()[0] > 0;
}

const std::int64_t* FolderSystemItem::getMaxSizesByLevels() const
{
    if (kind() != FileSystemItemKind::Volume)
        return nullptr;
    return static_cast<const VolumeSystemItem*>(this)->maxSizesByLevels().data();
}

// MARK: lookup

FileSystemItem* FolderSystemItem::getItemByFilePath(const QByteArray& path)
{
    return TreePathLookup::getItemByFilePath(*this, path);
}

// MARK: details

void FolderSystemItem::updatePath(QByteArrayView name)
{
    // The caller's bytes may be short-lived, so the tree gets a copy from its own arena. The name
    // is recorded before the flag that announces it.
    std::string_view stored = tree().mainArena().copyString(name);
    tree().setRenamedName(this, stored);
    setRenamed();
}

std::shared_ptr<const FileSystemItemAttributes> FolderSystemItem::attributes() const
{
    return tree().attributes(this);
}

QDateTime FolderSystemItem::getCreationDate() const
{
    return attributes()->fileCreationDate();
}

QDateTime FolderSystemItem::getModificationDate() const
{
    return attributes()->fileModificationDate();
}

QDateTime FolderSystemItem::getLastAccessDate() const
{
    return attributes()->lastAccessDate();
}
