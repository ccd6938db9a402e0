/*
 * Presents one tree item as a row. The folder flag, hidden flag and size are copied at
 * construction, so the item must not be null; of these, only the size can be refreshed later.
 * Collected state and selection availability are instead read from the tree item and the
 * collection on each call.
 */
#include "Space_Atlas/browser/OutlineListSubItem.h"

#include "Space_Atlas/browser/ReusableIconsStorage.h"

OutlineListSubItem::OutlineListSubItem(ItemRef item, std::optional<WeakReference<ListsCollection>> collection)
    : m_systemItem(std::move(item))
    , m_collection(std::move(collection))
{
    fillFromSystemItem();
}

void OutlineListSubItem::fillFromSystemItem()
{
    // A directory that counts as a pack is presented like a file.
    m_isFolder = m_systemItem->isDir() && !m_systemItem->isPack();
    m_isHidden = m_systemItem->isTopHiddenFlag();
    m_size = m_systemItem->getWholeItemSize();
}

const QByteArray& OutlineListSubItem::path() const
{
    // An unset optional marks "not fetched yet", so even an empty path is fetched only once.
    if (!m_path)
        m_path = m_systemItem->getFullPath();
    return *m_path;
}

QIcon OutlineListSubItem::icon()
{
    if (!m_iconByPath)
        m_iconByPath = ReusableIconsStorage::shared().icon(*m_systemItem);
    return *m_iconByPath;
}

const QString& OutlineListSubItem::title()
{
    if (!m_displayName)
        m_displayName = m_systemItem->displayNameAccordingToStorageType();
    return *m_displayName;
}

SelectionAvailabilityType OutlineListSubItem::selectionAvailability() const
{
    // Without a collection, or once it is gone, no rule applies and the row is available.
    if (m_collection) {
        if (const auto collection = m_collection->lock())
            return collection->selectionAvailability(*m_systemItem);
    }
    return SelectionAvailabilityType::available();
}

bool OutlineListSubItem::isCollected() const
{
    return m_systemItem->isCollected();
}

void OutlineListSubItem::setCollected(bool collected)
{
    m_systemItem->setCollected(collected);
}

void OutlineListSubItem::updateSize()
{
    m_size = m_systemItem->getWholeItemSize();
}
