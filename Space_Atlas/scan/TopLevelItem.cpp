#include "Space_Atlas/scan/TopLevelItem.h"

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "foundation/DisplayNameCacher.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Bounds in double precision, truncated toward zero.
bool withinOneTenThousandth(std::int64_t value, std::int64_t reference)
{
    const auto low = std::int64_t(double(reference) * 0.9999);
    const auto high = std::int64_t(double(reference) * 1.0001);
    return value >= std::min(low, high) && value <= std::max(low, high);
}

// A date the other row lacks counts as a match.
bool sameDate(const QDateTime& mine, const QDateTime& other)
{
    return !other.isValid() || mine == other;
}

} // namespace

TopLevelItem::TopLevelItem(
    const QString& path, const QString& name, std::int64_t size, std::int64_t nfreesize, std::int64_t nodes)
    : m_name(name)
    , m_path(path)
    , m_size(size)
    , m_freeSize(nfreesize)
    , m_nodeCount(nodes)
{
    initDates();
}

TopLevelItem::~TopLevelItem() = default;

void TopLevelItem::initDates()
{
    const QFileInfo info(m_path);
    const bool exists = !m_path.isEmpty() && info.exists();
    std::lock_guard lock(m_propertiesLock);
    m_createdDate = exists ? info.birthTime() : QDateTime();
    m_modifiedDate = exists ? info.lastModified() : QDateTime();
    m_accessDate = exists ? info.lastRead() : QDateTime();
}

bool TopLevelItem::isEqual(const TopLevelItem& other) const
{
    return withinOneTenThousandth(m_size, other.m_size)
        && withinOneTenThousandth(m_freeSize, other.m_freeSize) && m_nodeCount == other.m_nodeCount
        && m_name == other.m_name && m_path == other.m_path
        && sameDate(pcreatedDate(), other.pcreatedDate()) && sameDate(paccDate(), other.paccDate())
        && sameDate(pmodDate(), other.pmodDate());
}

void TopLevelItem::setPropsFrom(const TopLevelItem& other)
{
    m_size = other.m_size;
    m_freeSize = other.m_freeSize;
    m_nodeCount = other.m_nodeCount;
    m_name = other.m_name;
    m_path = other.m_path;
    if (const std::shared_ptr<FolderSystemItem> root = scannedRoot())
        root->updatePath(other.getFullPath());
    m_mnValence = other.m_mnValence;
    setPcreatedDate(other.pcreatedDate());
    setPmodDate(other.pmodDate());
    setPaccDate(other.paccDate());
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

QDateTime TopLevelItem::pcreatedDate() const
{
    std::lock_guard lock(m_propertiesLock);
    return m_createdDate;
}

void TopLevelItem::setPcreatedDate(QDateTime date)
{
    std::lock_guard lock(m_propertiesLock);
    m_createdDate = std::move(date);
}

QDateTime TopLevelItem::pmodDate() const
{
    std::lock_guard lock(m_propertiesLock);
    return m_modifiedDate;
}

void TopLevelItem::setPmodDate(QDateTime date)
{
    std::lock_guard lock(m_propertiesLock);
    m_modifiedDate = std::move(date);
}

QDateTime TopLevelItem::paccDate() const
{
    std::lock_guard lock(m_propertiesLock);
    return m_accessDate;
}

void TopLevelItem::setPaccDate(QDateTime date)
{
    std::lock_guard lock(m_propertiesLock);
    m_accessDate = std::move(date);
}

QString TopLevelItem::getDisplayName() const
{
    return vl_displayNameAtPath(getPath());
}

double TopLevelItem::getFullRatio() const
{
    const std::int64_t whole = getWholeItemSize();
    if (whole < 1)
        return 1.0;
    return double(getOccSize()) / double(whole);
}

std::int64_t TopLevelItem::getTheSize() const
{
    return getUseFreeSector() ? m_size : m_size - m_freeSize;
}

std::int64_t TopLevelItem::calculateTotalSize() const
{
    if (const std::int64_t whole = getWholeItemSize())
        return whole;
    if (const std::shared_ptr<FolderSystemItem> root = scannedRoot())
        return root->getWholeItemSize();
    return 0;
}

FileSystemItem* TopLevelItem::getItemByFilePath(const QByteArray& path)
{
    const std::shared_ptr<FolderSystemItem> root = scannedRoot();
    return root ? root->getItemByFilePath(path) : nullptr;
}

bool TopLevelItem::updateRemovingItemsByPaths(const QByteArrayList& paths, std::vector<ItemRef>& resItems)
{
    const std::shared_ptr<FolderSystemItem> root = scannedRoot();
    return root && root->updateRemovingItemsByPaths(paths, resItems);
}

bool TopLevelItem::addFileItems(
    const std::vector<CopiedFileItem>& items, const QUrl& toFolder, std::vector<ItemRef>& resItems)
{
    const std::shared_ptr<FolderSystemItem> root = scannedRoot();
    return root && root->addFileItems(items, toFolder, resItems);
}

void TopLevelItem::updateAddedItemsToCollection(const QByteArrayList& paths)
{
    if (const std::shared_ptr<FolderSystemItem> root = scannedRoot())
        root->updateAddedItemsToCollection(paths);
}

void TopLevelItem::updateRemovedItemsInCollection(const QByteArrayList& paths)
{
    if (const std::shared_ptr<FolderSystemItem> root = scannedRoot())
        root->updateRemovedItemsInCollection(paths);
}

void TopLevelItem::clearFilesList()
{
    if (m_aFiles)
        m_aFiles->clear();
}
