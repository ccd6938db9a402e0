/*
 * Keeps what the scan knew of an item and records what an operation did with it. The name, path
 * and size are copied at construction; the result and its details change later under resultLock().
 * Details sit in a Destination made at the first write, so an item without any stays small.
 * currentUrl() and resultSize() combine both halves into where the item is and how much it counts.
 */
#include "Space_Atlas/operations/OperationItem.h"

#include "Space_Atlas/controls/StorageTypeIcons.h"
#include "Space_Atlas/operations/CollectionAccessProtocol.h"
#include "platform/FolderHandle.h"
#include "platform/LocalPath.h"

#include <QFileIconProvider>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>

// The later members read m_systemItem, not the parameter, which has been moved from by then; this
// needs m_systemItem to stay declared first. A negative total becomes 0, as -1 would turn into a
// huge unsigned size.
OperationItem::OperationItem(ItemRef systemItem, std::weak_ptr<CollectionAccessProtocol> collection)
    : m_systemItem(std::move(systemItem))
    , m_collection(std::move(collection))
    , m_name(m_systemItem->displayNameAccordingToStorageType())
    , m_path(m_systemItem->fullPath())
    , m_size(std::uint64_t(std::max<std::int64_t>(0, m_systemItem->gettotalsize())))
{
}

QIcon OperationItem::icon() const
{
    if (m_iconRead)
        return m_icon;
    // A flag of its own, since a null icon could not tell "not read yet" from "nothing found".
    m_iconRead = true;
    // Read once, like the name and the size: the row shows the item as it was collected.
    const FileSystemItem& item = *m_systemItem;
    m_icon = StorageTypeIcons::icon(item.name(), !item.isCloudStored() && item.isDir() && !item.isPack());
    if (!m_icon.isNull())
        return m_icon;
    // Without an icon theme the type has no icon; the row then shows Qt's generic one, as the
    // lists do, rather than a gap. One of each is shared: every icon holds its own images.
    const bool folder = m_systemItem->isDir() && !m_systemItem->isPack();
    static const QIcon genericFolder = QFileIconProvider().icon(QFileIconProvider::Folder);
    static const QIcon genericFile = QFileIconProvider().icon(QFileIconProvider::File);
    m_icon = folder ? genericFolder : genericFile;
    return m_icon;
}

OperationResult OperationItem::state() const
{
    std::lock_guard lock(resultLock());
    return m_state;
}

void OperationItem::setState(OperationResult state)
{
    std::lock_guard lock(resultLock());
    m_state = std::move(state);
}

// Dividing by the alignment drops address bits that are the same for all items. With an alignment
// of 8, items at 0x1000 and 0x1200 both get lock 0, so code holding this lock must not call a
// locking method of this or another item: the mutex is not recursive.
std::mutex& OperationItem::resultLock() const
{
    static std::array<std::mutex, 64> locks;
    return locks[(reinterpret_cast<std::uintptr_t>(this) / alignof(OperationItem)) % locks.size()];
}

// Takes no lock itself; the caller must hold resultLock().
OperationItem::Destination& OperationItem::destination()
{
    if (!m_destination)
        m_destination = std::make_unique<Destination>();
    return *m_destination;
}

std::optional<QUrl> OperationItem::destFolderUrl() const
{
    std::lock_guard lock(resultLock());
    // Tests the pointer instead of calling destination(), so that reading creates nothing.
    return m_destination ? m_destination->folderUrl : std::nullopt;
}

void OperationItem::setDestFolderUrl(std::optional<QUrl> url)
{
    std::lock_guard lock(resultLock());
    destination().folderUrl = std::move(url);
}

std::optional<CopiedFileItem> OperationItem::copyItem() const
{
    std::lock_guard lock(resultLock());
    return m_destination ? m_destination->copyItem : std::nullopt;
}

void OperationItem::setCopyItem(std::optional<CopiedFileItem> item)
{
    std::lock_guard lock(resultLock());
    destination().copyItem = std::move(item);
}

std::optional<QByteArray> OperationItem::keptCopy() const
{
    std::lock_guard lock(resultLock());
    return m_destination ? m_destination->keptCopy : std::nullopt;
}

void OperationItem::setKeptCopy(std::optional<QByteArray> path)
{
    std::lock_guard lock(resultLock());
    destination().keptCopy = std::move(path);
}

void OperationItem::noteWhatIsActedOn()
{
    if (!m_systemItem->isDir())
        return;
    QByteArray name;
    const platform::FolderHandle folder = platform::FolderHandle::openHolder(m_path, name);
    struct stat info { };
    // The link itself is examined, not its target. If the entry is still a folder or cannot be
    // examined, the scanned size stays in force.
    if (!folder.isValid() || ::fstatat(folder.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
        || S_ISDIR(info.st_mode))
        return;
    // Locked only after the disk calls, so that a slow disk does not hold up other items sharing
    // the lock.
    std::lock_guard lock(resultLock());
    // st_blocks counts units of 512 bytes: 8 blocks make 4096 bytes.
    destination().actedOnSize = std::uint64_t(info.st_blocks) * 512;
}

std::uint64_t OperationItem::resultSize() const
{
    std::lock_guard lock(resultLock());
    // Tests whether a size was noted, not its value: a link that occupies no blocks counts as 0.
    return m_destination && m_destination->actedOnSize ? *m_destination->actedOnSize : m_size;
}

void OperationItem::updateState(OperationResult state, const std::optional<QUrl>& resultUrl)
{
    std::lock_guard lock(resultLock());
    // Worked out before `state` is moved from in the next step.
    const bool recordsPlace = state.isSuccess() && resultUrl && resultUrl->isValid();
    m_state = std::move(state);
    if (!recordsPlace)
        return;
    destination().folderUrl = resultUrl->adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
    destination().copyItem = CopiedFileItem(m_systemItem, LocalPath::fileName(LocalPath::fromUrl(*resultUrl)));
}

std::optional<QUrl> OperationItem::currentUrl() const
{
    std::lock_guard lock(resultLock());
    if (!m_state.isSuccess())
        return LocalPath::url(m_path);
    // Reads the fields directly, because destFolderUrl() and copyItem() would take the lock
    // already held here.
    if (!m_destination || !m_destination->folderUrl || !m_destination->copyItem)
        return std::nullopt;
    return LocalPath::url(
        LocalPath::joined(LocalPath::fromUrl(*m_destination->folderUrl), m_destination->copyItem->getName()));
}

QString OperationItem::displayPath() const
{
    return LocalPath::displayText(m_path);
}

bool OperationItem::isSelected() const
{
    return m_systemItem->isCollected();
}

void OperationItem::setSelected(bool selected)
{
    // Once the collection is gone, the request has no effect.
    if (const std::shared_ptr<CollectionAccessProtocol> collection = m_collection.lock())
        collection->setSelected(selected, m_systemItem.get());
}
