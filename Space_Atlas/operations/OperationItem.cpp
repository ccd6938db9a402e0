#include "Space_Atlas/operations/OperationItem.h"

#include "Space_Atlas/operations/CollectionAccessProtocol.h"
#include "platform/LocalPath.h"

#include <QFileIconProvider>

#include <algorithm>

OperationItem::OperationItem(ItemRef systemItem, std::weak_ptr<CollectionAccessProtocol> collection)
    : m_systemItem(std::move(systemItem))
    , m_collection(std::move(collection))
    , m_name(m_systemItem->displayNameAccordingToStorageType())
    , m_path(m_systemItem->fullPath())
    , m_size(std::uint64_t(std::max<std::int64_t>(0, m_systemItem->gettotalsize())))
{
    // Read once, like the name and the size: the row shows the item as it was collected.
    m_icon = m_systemItem->getFileIconAccordingToStorageType();
    // Without an icon theme the type has no icon; the row then shows Qt's generic one, as the
    // lists do, rather than a gap.
    if (m_icon.isNull())
        m_icon = QFileIconProvider().icon(
            m_systemItem->isDir() && !m_systemItem->isPack() ? QFileIconProvider::Folder : QFileIconProvider::File);
}

OperationResult OperationItem::state() const
{
    std::lock_guard lock(m_resultLock);
    return m_state;
}

void OperationItem::setState(OperationResult state)
{
    std::lock_guard lock(m_resultLock);
    m_state = std::move(state);
}

std::optional<QUrl> OperationItem::destFolderUrl() const
{
    std::lock_guard lock(m_resultLock);
    return m_destFolderUrl;
}

void OperationItem::setDestFolderUrl(std::optional<QUrl> url)
{
    std::lock_guard lock(m_resultLock);
    m_destFolderUrl = std::move(url);
}

std::optional<CopiedFileItem> OperationItem::copyItem() const
{
    std::lock_guard lock(m_resultLock);
    return m_copyItem;
}

void OperationItem::setCopyItem(std::optional<CopiedFileItem> item)
{
    std::lock_guard lock(m_resultLock);
    m_copyItem = std::move(item);
}

void OperationItem::updateState(OperationResult state, const std::optional<QUrl>& resultUrl)
{
    std::lock_guard lock(m_resultLock);
    const bool recordsPlace = state.isSuccess() && resultUrl && resultUrl->isValid();
    m_state = std::move(state);
    if (!recordsPlace)
        return;
    m_destFolderUrl = resultUrl->adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
    m_copyItem = CopiedFileItem(m_systemItem, LocalPath::fileName(LocalPath::fromUrl(*resultUrl)));
}

std::optional<QUrl> OperationItem::currentUrl() const
{
    std::lock_guard lock(m_resultLock);
    if (!m_state.isSuccess())
        return LocalPath::url(m_path);
    if (!m_destFolderUrl || !m_copyItem)
        return std::nullopt;
    return LocalPath::url(LocalPath::joined(LocalPath::fromUrl(*m_destFolderUrl), m_copyItem->getName()));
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
    if (const std::shared_ptr<CollectionAccessProtocol> collection = m_collection.lock())
        collection->setSelected(selected, m_systemItem.get());
}
