#include "Space_Atlas/scan/TopLevelItem.h"

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "foundation/DisplayNameCacher.h"
#include "platform/LocalPath.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

TopLevelItem::FolderIconProvider& folderIconProviderStorage()
{
    static TopLevelItem::FolderIconProvider provider;
    return provider;
}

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
    const QByteArray& path, const QString& name, std::int64_t size, std::int64_t nfreesize, std::int64_t nodes)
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
    struct statx info { };
    const bool exists = !m_path.isEmpty()
        && ::statx(AT_FDCWD, m_path.constData(), 0, STATX_BTIME | STATX_MTIME | STATX_ATIME, &info) == 0;
    const auto date = [&](unsigned mask, const struct statx_timestamp& time) {
        if (!exists || !(info.stx_mask & mask))
            return QDateTime();
        return QDateTime::fromMSecsSinceEpoch(time.tv_sec * 1000 + time.tv_nsec / 1'000'000);
    };
    std::lock_guard lock(m_propertiesLock);
    m_createdDate = date(STATX_BTIME, info.stx_btime);
    m_modifiedDate = date(STATX_MTIME, info.stx_mtime);
    m_accessDate = date(STATX_ATIME, info.stx_atime);
}

QString TopLevelItem::displayPath() const
{
    return LocalPath::displayText(m_path);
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
    return vl_displayNameAtPath(displayPath());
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

QIcon TopLevelItem::icon() const
{
    return QIcon::fromTheme(QStringLiteral("folder"));
}

QIcon TopLevelItem::provideIconWithActive(bool) const
{
    return icon();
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

void TopLevelItem::setFolderIconProvider(FolderIconProvider provider)
{
    folderIconProviderStorage() = std::move(provider);
}

QIcon TopLevelItem::folderIcon(const QString& path, bool active)
{
    if (const FolderIconProvider& provider = folderIconProviderStorage())
        return provider(path, active);
    return QIcon::fromTheme(QStringLiteral("folder"));
}
