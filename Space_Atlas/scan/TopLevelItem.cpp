/*
 * Keeps the figures of one top-level entry and passes path lookups and file changes on to its
 * scanned tree, when it has one. The lock is held just long enough to copy or replace the root
 * pointer or the dates. Tree calls work on their own shared copy of the root, so replacing it
 * meanwhile cannot free the tree under them; without a root they change nothing.
 */
#include "Space_Atlas/scan/TopLevelItem.h"

#include "Space_Atlas/scan/CollectionMarks.h"
#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TreeFileUpdates.h"
#include "foundation/DisplayNameCacher.h"
#include "platform/LocalPath.h"

#include <QFile>

namespace {

// Bounds in double precision, truncated toward zero.
bool withinOneTenThousandth(std::int64_t value, std::int64_t reference)
{
    // For a reference of 100 the bounds are 99.99 and 100.01, cut to 99 and 100: 99 passes, 101
    // does not.
    const auto low = std::int64_t(double(reference) * 0.9999);
    const auto high = std::int64_t(double(reference) * 1.0001);
    // A negative reference swaps the bounds (-100 gives -99 and -100), hence the min and max.
    return value >= std::min(low, high) && value <= std::max(low, high);
}

} // namespace

TopLevelItem::TopLevelItem(
    const QByteArray& path, const QString& name, std::int64_t size, std::int64_t nfreesize, std::int64_t nodes)
    : m_name(name)
    , m_path(path)
    , m_dates(RowDates::read(path))
    , m_size(size)
    , m_freeSize(nfreesize)
    , m_nodeCount(nodes)
{
}

TopLevelItem::~TopLevelItem() = default;

QString TopLevelItem::displayPath() const
{
    return LocalPath::displayText(m_path);
}

// The tolerance comes from `other`, so the order matters for small numbers: 99 against 100
// matches, 100 against 99 does not.
bool TopLevelItem::isEqual(const TopLevelItem& other) const
{
    return withinOneTenThousandth(m_size, other.m_size)
        && withinOneTenThousandth(m_freeSize, other.m_freeSize) && m_nodeCount == other.m_nodeCount
        && m_name == other.m_name && m_path == other.m_path
        && dates().matches(other.dates());
}

void TopLevelItem::setPropsFrom(const TopLevelItem& other)
{
    m_size = other.m_size;
    m_freeSize = other.m_freeSize;
    m_nodeCount = other.m_nodeCount;
    m_name = other.m_name;
    m_path = other.m_path;
    // The tree is kept, not taken from `other`; its root only gets the new path.
    if (const std::shared_ptr<FolderSystemItem> root = scannedRoot())
        root->updatePath(other.getFullPath());
    // `other`'s lock is released before this one is taken, so the two are never held together.
    setDates(other.dates());
}

std::shared_ptr<FolderSystemItem> TopLevelItem::scannedRoot() const
{
    std::lock_guard lock(m_propertiesLock);
    return m_scannedRoot;
}

void TopLevelItem::setScannedRoot(std::shared_ptr<FolderSystemItem> root)
{
    std::lock_guard lock(m_propertiesLock);
    m_scannedRoot = std::move(root);
}

RowDates TopLevelItem::dates() const
{
    std::lock_guard lock(m_propertiesLock);
    return m_dates;
}

void TopLevelItem::setDates(RowDates dates)
{
    std::lock_guard lock(m_propertiesLock);
    m_dates = std::move(dates);
}

QString TopLevelItem::getDisplayName() const
{
    return vl_displayNameAtPath(displayPath());
}

double TopLevelItem::getFullRatio() const
{
    // A whole below 1 counts as full, which also keeps zero out of the division.
    const std::int64_t whole = getWholeItemSize();
    if (whole < 1)
        return 1.0;
    return double(getOccSize()) / double(whole);
}

std::int64_t TopLevelItem::getTheSize() const
{
    // With a size of 500 and 120 free, this gives 500 when free space is included and 380
    // otherwise.
    return getUseFreeSector() ? m_size : m_size - m_freeSize;
}

std::int64_t TopLevelItem::calculateTotalSize() const
{
    // Zero means no size of its own, so the tree's is used, or 0 without a tree.
    if (const std::int64_t whole = getWholeItemSize())
        return whole;
    if (const std::shared_ptr<FolderSystemItem> root = scannedRoot())
        return root->getWholeItemSize();
    return 0;
}

FileSystemItem* TopLevelItem::getItemByFilePath(const QByteArray& path)
{
    // This reference ends on return, so it does not keep the returned raw pointer valid for the
    // caller.
    const std::shared_ptr<FolderSystemItem> root = scannedRoot();
    return root ? root->getItemByFilePath(path) : nullptr;
}

bool TopLevelItem::updateRemovingItemsByPaths(const QByteArrayList& paths, std::vector<ItemRef>& resItems)
{
    const std::shared_ptr<FolderSystemItem> root = scannedRoot();
    // Without a tree the answer is false and `resItems` stays untouched.
    return root && TreeFileUpdates::updateRemovingItemsByPaths(*root, paths, resItems);
}

bool TopLevelItem::addFileItems(
    const std::vector<CopiedFileItem>& items, const QUrl& toFolder, std::vector<ItemRef>& resItems)
{
    const std::shared_ptr<FolderSystemItem> root = scannedRoot();
    return root && TreeFileUpdates::addFileItems(*root, items, toFolder, resItems);
}

void TopLevelItem::updateAddedItemsToCollection(const QByteArrayList& paths)
{
    if (const std::shared_ptr<FolderSystemItem> root = scannedRoot())
        CollectionMarks::updateAddedItemsToCollection(*root, paths);
}

void TopLevelItem::updateRemovedItemsInCollection(const QByteArrayList& paths)
{
    if (const std::shared_ptr<FolderSystemItem> root = scannedRoot())
        CollectionMarks::updateRemovedItemsInCollection(*root, paths);
}
