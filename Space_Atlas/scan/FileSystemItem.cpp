/*
 * Answers for one node of a scanned tree without virtual calls: the kind kept in the node picks
 * the branch, and a cast then reaches the fields of the concrete class. Nodes come from
 * allocateNode, which records where the name of that kind starts before anything reads it. Flags
 * and paths are found by following parent links up to the root, while size recomputation is handed
 * down to FolderSystemItem for the folder kinds. The public recomputations check for the main
 * thread once, before the recursive work starts.
 */
#include "Space_Atlas/scan/FileSystemItem.h"

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemCutItem.h"
#include "Space_Atlas/scan/FileSystemHiddenItem.h"
#include "Space_Atlas/scan/FileSystemItemOrphan.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FileVaultDirItem.h"
#include "Space_Atlas/scan/FolderSystemCutItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/SelectionRule.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/SystemFilesChecker.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"

#include <QtGlobal>

#include <array>

namespace {

// Where the name starts, counted from the FileSystemItem part of a node, per kind. Recorded
// when a node of the kind is first made (the value never changes).
std::array<std::atomic<std::uint16_t>, fileSystemItemKindCount> nameOffsets {};

// A coefficient of exactly 1.0 skips the trip through double, which cannot hold every integer
// above 2^53. Otherwise the fraction is cut off: 1001 bytes at 0.5 give 500.
std::int64_t scaled(std::int64_t size, double coefficient)
{
    if (coefficient == 1.0)
        return size;
    return static_cast<std::int64_t>(coefficient * static_cast<double>(size));
}

QString decoded(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

QByteArrayView viewOf(std::string_view bytes)
{
    return { bytes.data(), qsizetype(bytes.size()) };
}

} // namespace

// The time code is masked so that stray high bits cannot switch on flags; collected, sorted and
// trash therefore start off. The name length stays 0 until allocateNode has copied the name.
FileSystemItem::FileSystemItem(FileSystemItemKind kind, FolderSystemItem* parent, std::int64_t size,
    std::uint8_t timeCode, bool hidden, bool cloud)
    : m_parent(parent)
    , m_mnselfsize(size)
    , m_timeCode(std::uint8_t((timeCode & FileSystemItemBits::timeCodeMask) | (hidden ? FileSystemItemBits::hiddenFlag : 0)))
    , m_bits(std::uint8_t(std::uint8_t(kind) | (cloud ? FileSystemItemBits::cloudBit : 0)))
    , m_nameLength(0)
{
}

// Nodes of one kind store the same value here, so threads that create them at the same time can
// overwrite each other without harm, and relaxed order is enough for the value itself.
void FileSystemItem::recordNameOffset(FileSystemItemKind kind, std::size_t offset)
{
    nameOffsets[std::size_t(kind)].store(std::uint16_t(offset), std::memory_order_relaxed);
}

// Works from the FileSystemItem part of the node, the same base from which allocateNode measured
// the offset. The kind must have been recorded first, or the offset would still be 0.
char* FileSystemItem::nameStorage()
{
    return reinterpret_cast<char*>(this) + nameOffsets[std::size_t(kind())].load(std::memory_order_relaxed);
}

ItemArena& FileSystemItem::arenaOf(FolderSystemItem* parent)
{
    if (!parent)
        qFatal("An item made without an arena needs a parent folder");
    return parent->tree().mainArena();
}

// Needs a parent: with null, arenaOf ends the program before addChild is reached. Since addChild
// changes the parent, this form belongs on the linking thread, unlike the arena form below.
FileSystemItem* FileSystemItem::initWithPathSize(QByteArrayView name, FolderSystemItem* parent,
    std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud)
{
    FileSystemItem* item = initWithPathSizeNoParent(name, parent, itemsize, timeCode, hidden, cloud);
    parent->addChild(item);
    return item;
}

FileSystemItem* FileSystemItem::initWithPathSizeNoParent(QByteArrayView name, FolderSystemItem* parent,
    std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud)
{
    return initWithPathSizeNoParent(arenaOf(parent), name, parent, itemsize, timeCode, hidden, cloud);
}

FileSystemItem* FileSystemItem::initWithPathSizeNoParent(ItemArena& arena, QByteArrayView name,
    FolderSystemItem* parent, std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud)
{
    return allocateNode<FileSystemItem>(
        arena, name, FileSystemItemKind::File, parent, itemsize, timeCode, hidden, cloud);
}

FileSystemTree& FileSystemItem::tree() const
{
    return FileSystemTree::of(this);
}

ItemRef FileSystemItem::ref()
{
    return ItemRef(tree().shared_from_this(), this);
}

FolderSystemItem* FileSystemItem::asFolder()
{
    return isFolderKind(kind()) ? static_cast<FolderSystemItem*>(this) : nullptr;
}

const FolderSystemItem* FileSystemItem::asFolder() const
{
    return isFolderKind(kind()) ? static_cast<const FolderSystemItem*>(this) : nullptr;
}

// MARK: flags

bool FileSystemItem::isTopCollected() const
{
    // The walk starts at the item itself, so its own flag counts as well as that of any folder
    // above. isParentCollected starts one step higher to leave the item out.
    for (const FileSystemItem* item = this; item; item = item->m_parent) {
        if (item->isCollected())
            return true;
    }
    return false;
}

bool FileSystemItem::isTopHiddenFlag() const
{
    for (const FileSystemItem* item = this; item; item = item->m_parent) {
        if (item->isHiddenFlag())
            return true;
    }
    return false;
}

bool FileSystemItem::isTopTrashFlag() const
{
    for (const FileSystemItem* item = this; item; item = item->m_parent) {
        if (item->isTrashFlag())
            return true;
    }
    return false;
}

bool FileSystemItem::isParentCollected() const
{
    return m_parent && m_parent->isTopCollected();
}

// MARK: names and paths

std::string_view FileSystemItem::nameBytes() const
{
    // The bytes behind the node have a fixed room, so a new name is kept by the tree and the bit
    // says to look there. Testing the bit first spares other nodes the lookup; if the tree has no
    // entry, the stored name is used.
    if (m_bits.load(std::memory_order_relaxed) & FileSystemItemBits::renamedBit) {
        if (auto renamed = tree().renamedName(this))
            return *renamed;
    }
    return { nameStorage(), m_nameLength };
}

QString FileSystemItem::relativePath() const
{
    return decoded(nameBytes());
}

QString FileSystemItem::name() const
{
    if (m_parent)
        return relativePath();
    // A root stores a whole path as its name, so only the last component is shown: "/mnt/data"
    // reads "data". When the split gives nothing, the stored text is shown as it is.
    std::string_view stored = nameBytes();
    PathComponentList components = PathComponents::split(stored);
    return components.empty() ? decoded(stored) : decoded(components.back());
}

QByteArray FileSystemItem::fullPath() const
{
    // An orphan supplies its own path, so it must be handled before the parent chain is walked.
    if (kind() == FileSystemItemKind::Orphan)
        return static_cast<const FileSystemItemOrphan*>(this)->orphanFullPath();
    // The chain is collected from the item upward because the path is written from the root
    // downward. Up to 64 levels need no heap memory for it. The 65th copies the first 64 into
    // longChain and continues there, so an empty longChain means that shortChain holds the whole
    // chain.
    std::array<const FileSystemItem*, 64> shortChain;
    std::vector<const FileSystemItem*> longChain;
    std::size_t depth = 0;
    std::size_t length = 0;
    for (const FileSystemItem* item = this; item; item = item->m_parent) {
        if (depth < shortChain.size())
            shortChain[depth] = item;
        else {
            if (longChain.empty())
                longChain.assign(shortChain.begin(), shortChain.end());
            longChain.push_back(item);
        }
        ++depth;
        length += item->nameBytes().size() + 1;
    }
    const FileSystemItem* const* chain = longChain.empty() ? shortChain.data() : longChain.data();
    QByteArray path;
    path.reserve(qsizetype(length));
    path.append(viewOf(chain[depth - 1]->nameBytes()));
    // Runs from just below the root down to the item. With the names "/", "usr" and "lib", no
    // slash is added after the root because it already ends in one, then one goes before "lib",
    // giving "/usr/lib". Empty names are skipped so that they leave no extra slash.
    for (std::size_t index = depth - 1; index-- > 0;) {
        std::string_view name = chain[index]->nameBytes();
        if (name.empty())
            continue;
        if (path.isEmpty() || !path.endsWith('/'))
            path.append('/');
        path.append(viewOf(name));
    }
    return path;
}

QString FileSystemItem::displayPath() const
{
    return QString::fromUtf8(fullPath());
}

void FileSystemItem::setParent(FolderSystemItem* parent)
{
    // The parent link is a plain pointer and owns nothing. When it leads into another tree, this
    // tree has to keep that one alive, or the link could dangle.
    if (parent && &parent->tree() != &tree())
        tree().keepAlive(parent->tree());
    m_parent = parent;
}

FolderSystemItem* FileSystemItem::getTopParent() const
{
    const FileSystemItem* top = this;
    while (top->m_parent)
        top = top->m_parent;
    // Null when the chain ends in a node that is not a folder, such as a file without a parent.
    return const_cast<FileSystemItem*>(top)->asFolder();
}

QString FileSystemItem::displayNameAccordingToStorageType() const
{
    return name();
}

// MARK: selection

SelectionAvailabilityType FileSystemItem::selectionAvailability() const
{
    return SelectionRule::availability(*this);
}

bool FileSystemItem::canPerformWithAction(CollectionAction action) const
{
    switch (action) {
    case CollectionAction::remove:
    case CollectionAction::move:
        return isItemSelectable();
    case CollectionAction::copy:
        if (isItemSelectable())
            return true;
        // The item is not selectable from here on. A collected folder above refuses the copy
        // before the system and hidden tests, so a system item inside a collected folder is
        // refused too. Otherwise a system item, or one that is hidden itself or lies below a
        // hidden item, may be copied.
        if (isParentCollected())
            return false;
        if (SystemFilesChecker::isSystemItem(*this))
            return true;
        return isTopHiddenFlag();
    }
    return false;
}

// MARK: roles

bool FileSystemItem::isDir() const
{
    switch (kind()) {
    case FileSystemItemKind::Folder:
    case FileSystemItemKind::Volume:
    case FileSystemItemKind::FolderCut:
        return true;
    // The kind alone does not tell whether an orphan is a folder, so the orphan is asked.
    case FileSystemItemKind::Orphan:
        return static_cast<const FileSystemItemOrphan*>(this)->orphanIsDir();
    default:
        return false;
    }
}

bool FileSystemItem::isPack() const
{
    // A pack is a folder whose m_children holds the leafMarker value instead of a list of its own,
    // so code that walks children has to test for it first. A volume never counts as a pack.
    const FolderSystemItem* folder = asFolder();
    return folder && kind() != FileSystemItemKind::Volume
        && folder->m_children == FolderSystemItem::leafMarker();
}

bool FileSystemItem::isCutItem() const
{
    return kind() == FileSystemItemKind::FileCut || kind() == FileSystemItemKind::FolderCut;
}

bool FileSystemItem::isUnscanned() const
{
    // The kind is tested before the cast because only a Special node has a type field to read. The
    // two tests below depend on the same order.
    return kind() == FileSystemItemKind::Special
        && static_cast<const SpecialSystemItem*>(this)->type() == SpecialSystemItemType::Unscanned;
}

bool FileSystemItem::isInaccessible() const
{
    return kind() == FileSystemItemKind::Special
        && static_cast<const SpecialSystemItem*>(this)->type() == SpecialSystemItemType::Inaccessible;
}

bool FileSystemItem::isPurgeable() const
{
    return kind() == FileSystemItemKind::Special
        && static_cast<const SpecialSystemItem*>(this)->type() == SpecialSystemItemType::Purgeable;
}

double FileSystemItem::getDrawCoefficient() const
{
    switch (kind()) {
    case FileSystemItemKind::FileCut:
        return static_cast<const FileSystemCutItem*>(this)->drawCoefficient();
    case FileSystemItemKind::FolderCut:
        return static_cast<const FolderSystemCutItem*>(this)->drawCoefficient();
    default:
        return 1.0;
    }
}

QString FileSystemItem::getDesc() const
{
    if (kind() == FileSystemItemKind::Special)
        return static_cast<const SpecialSystemItem*>(this)->itemDescription();
    return {};
}

// MARK: sizes

std::int64_t FileSystemItem::gettotalsize() const
{
    // Cut items report the scaled size while mnselfsize keeps the real one, so an animation can
    // change the coefficient without losing the size.
    switch (kind()) {
    case FileSystemItemKind::FileCut:
    case FileSystemItemKind::FolderCut:
        return scaled(mnselfsize(), getDrawCoefficient());
    default:
        return mnselfsize();
    }
}

std::int64_t FileSystemItem::calctotalsize()
{
    FileSystemTree::assertMainThread();
    return recomputeTotal();
}

std::int64_t FileSystemItem::calctotalsizeex()
{
    if (kind() != FileSystemItemKind::Volume)
        return calctotalsize();
    FileSystemTree::assertMainThread();
    auto& maxima = static_cast<VolumeSystemItem*>(this)->maxSizesByLevels();
    // The recomputation only raises these maxima, so without the reset an item that shrank or went
    // away would leave its old value behind. The volume itself is level 0.
    maxima.fill(0);
    return recomputeTotalWithMaxSizes(maxima.data(), 0);
}

std::int64_t FileSystemItem::recomputeTotal()
{
    switch (kind()) {
    case FileSystemItemKind::Volume:
        // This pass hands no maxima down, so the old ones are cleared rather than left to disagree
        // with the new total. calctotalsizeex is the call that rebuilds them.
        static_cast<VolumeSystemItem*>(this)->maxSizesByLevels().fill(0);
        return static_cast<FolderSystemItem*>(this)->recomputeChildren();
    case FileSystemItemKind::Folder:
    case FileSystemItemKind::FolderCut:
        return static_cast<FolderSystemItem*>(this)->recomputeChildren();
    case FileSystemItemKind::FileCut:
        return gettotalsize();
    case FileSystemItemKind::Hidden: {
        std::int64_t total = static_cast<FileSystemHiddenItem*>(this)->nAddSize();
        setMnselfsize(total);
        return total;
    }
    default:
        // A negative size counts as 0 in the result, but the stored value is left as it is.
        return std::max<std::int64_t>(mnselfsize(), 0);
    }
}

std::int64_t FileSystemItem::recomputeTotalWithMaxSizes(std::int64_t* maxSizes, int level)
{
    // Folders with a real child list pass the maxima on. A pack is measured below as a single
    // entry at its own level, with its total refreshed by recomputeChildren.
    if (FolderSystemItem* folder = asFolder(); folder && !isPack())
        return folder->recomputeChildrenWithMaxSizes(maxSizes, level);
    std::int64_t size;
    if (isPack())
        size = static_cast<FolderSystemItem*>(this)->recomputeChildren();
    else if (kind() == FileSystemItemKind::Hidden)
        size = recomputeTotal();
    else
        size = gettotalsize(); // counted as it is, negative included
    // A level outside the table still returns its size for the total but records no maximum. If
    // the level holds 700, an item of 900 raises it and one of 400 leaves it.
    if (level >= 0 && level < VolumeSystemItem::levelCount && maxSizes[level] < size)
        maxSizes[level] = size;
    return size;
}

std::int64_t FileSystemItem::getWholeItemSize() const
{
    if (kind() == FileSystemItemKind::Volume)
        return static_cast<const VolumeSystemItem*>(this)->getVolSize();
    return gettotalsize();
}

std::int64_t FileSystemItem::getOccSize() const
{
    if (kind() == FileSystemItemKind::Volume) {
        auto volume = static_cast<const VolumeSystemItem*>(this);
        // Takes the larger of the used space and the scanned total, as the two can differ. With
        // capacity 500, free 200 and total 320, used space is 300, so the answer is 320 and
        // getFullRatio gives 0.64.
        return std::max(volume->getVolSize() - volume->getVolFreeSize(), gettotalsize());
    }
    return gettotalsize();
}

double FileSystemItem::getFullRatio() const
{
    if (kind() != FileSystemItemKind::Volume)
        return 1.0;
    std::int64_t whole = getWholeItemSize();
    // An unknown capacity gives no ratio rather than a division by zero.
    return whole > 0 ? double(getOccSize()) / double(whole) : 0.0;
}

std::int64_t FileSystemItem::getTheSize() const
{
    if (kind() != FileSystemItemKind::Volume)
        return gettotalsize();
    auto volume = static_cast<const VolumeSystemItem*>(this);
    if (volume->useFreeSector())
        return volume->getVolSize();
    // A total below 1 means there is no scanned size to show, so used space stands in: capacity
    // 500 with 200 free gives 300.
    std::int64_t total = gettotalsize();
    return total < 1 ? volume->getVolSize() - volume->getVolFreeSize() : total;
}

// Changes this node alone; addFileSizeForAll also carries the size upward. Folder totals are bound
// to the main thread because addToMnselfsize loads and stores in two steps, and concurrent calls
// could lose an addition.
void FileSystemItem::addFileSize(std::int64_t size)
{
    switch (kind()) {
    case FileSystemItemKind::Folder:
    case FileSystemItemKind::Volume:
    case FileSystemItemKind::FolderCut:
        FileSystemTree::assertMainThread();
        addToMnselfsize(size);
        break;
    case FileSystemItemKind::Hidden:
        static_cast<FileSystemHiddenItem*>(this)->addHiddenItem(size);
        break;
    case FileSystemItemKind::FileVaultDir:
        addToMnselfsize(size);
        break;
    default:
        break; // a plain file keeps its size
    }
}

void FileSystemItem::addFileSizeForAll(std::int64_t size)
{
    if (FolderSystemItem* folder = asFolder()) {
        // An ordinary folder is refused with a warning and nothing changes. A pack gathers the
        // size in m_addSize, and a hidden node below adds to its own sum without raising its
        // count; both return before any parent is touched.
        if (!isPack()) {
            qWarning("ERROR! called function not for package");
            return;
        }
        folder->m_addSize += size;
        return;
    }
    if (kind() == FileSystemItemKind::Hidden) {
        static_cast<FileSystemHiddenItem*>(this)->addSize(size);
        return;
    }
    FileSystemTree::assertMainThread();
    // The same size goes to the item and then to each folder up to the root. Adding 4096 for a
    // plain file leaves the file's own size alone and raises the folders above it by 4096 each.
    addFileSize(size);
    for (FolderSystemItem* item = m_parent; item; item = item->getParent())
        item->addFileSize(size);
}

// MARK: children

std::span<FileSystemItem* const> FileSystemItem::childrenArray() const
{
    if (const FolderSystemItem* folder = asFolder())
        return { folder->m_children, folder->m_count };
    return {};
}

bool FileSystemItem::hasChildrenArray() const
{
    const FolderSystemItem* folder = asFolder();
    return folder && folder->m_children;
}

FileSystemItem* FileSystemItem::childAtIndex(std::size_t index) const
{
    // A pack answers null for any index, before its child pointer is looked at. An index past the
    // end also gives null.
    if (isPack())
        return nullptr;
    auto children = childrenArray();
    return index < children.size() ? children[index] : nullptr;
}

// Counts the levels below the item: 0 for a file, a pack or an empty folder, 1 for a folder that
// holds only files, 2 when one of its children is such a folder. Nothing is cached, so a call
// walks the subtree again.
int FileSystemItem::calcChildDepth() const
{
    if (!asFolder() || isPack())
        return 0;
    auto children = childrenArray();
    if (children.empty())
        return 0;
    int deepest = 0;
    for (const FileSystemItem* child : children)
        deepest = std::max(deepest, child->calcChildDepth());
    return deepest + 1;
}

