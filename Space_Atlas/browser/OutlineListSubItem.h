#pragma once

#include "Space_Atlas/browser/ListsCollection.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "foundation/WeakReference.h"

#include <optional>

// The row item of a browser column. Icon, title and path are worked out on first use and
// kept for the row's life, so a refresh during a scan only brings the size up to date (and a
// row keeps its title when the name changes on disk); a folder of a million files makes no
// path for rows nobody looks at.
class OutlineListSubItem : public OutlineListItem {
public:
    explicit OutlineListSubItem(
        ItemRef item, std::optional<WeakReference<ListsCollection>> collection = std::nullopt);

    const ItemRef& systemItem() const override { return m_systemItem; }
    bool isFolder() const override { return m_isFolder; }
    bool isHidden() const override { return m_isHidden; }
    const QByteArray& path() const override;
    QIcon icon() override;
    const QString& title() override;
    std::int64_t size() const override { return m_size; }
    // Asked anew at every call: the rules depend on the collection's current content.
    SelectionAvailabilityType selectionAvailability() const override;
    bool isCollected() const override;
    void setCollected(bool collected) override;
    void updateSize() override;

private:
    void fillFromSystemItem();

    ItemRef m_systemItem;
    std::optional<WeakReference<ListsCollection>> m_collection;
    bool m_isFolder = false;
    bool m_isHidden = false;
    mutable std::optional<QByteArray> m_path;
    std::int64_t m_size = 0;
    std::optional<QIcon> m_iconByPath;
    std::optional<QString> m_displayName;
};
