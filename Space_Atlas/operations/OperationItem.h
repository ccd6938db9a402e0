#pragma once

#include "Space_Atlas/operations/OperationDisplayItem.h"
#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QIcon>
#include <QUrl>

#include <memory>
#include <mutex>
#include <optional>

class CollectionAccessProtocol;

// One tree item of a remove, move or copy command with its result. Shared by the manager,
// the performer, the list model and the row that shows it.
//
// Threads: a performer writes the result on its queue (updateState) while the main thread
// reads it; the result, its destination folder and its copy record change together under
// one lock, so a reader never sees half of a result. The name, path, size and tree item are
// fixed; the icon and the collection belong to the main thread.
class OperationItem : public OperationDisplayItem {
public:
    OperationItem(ItemRef systemItem, std::weak_ptr<CollectionAccessProtocol> collection);

    const ItemRef& systemItem() const { return m_systemItem; }
    std::weak_ptr<CollectionAccessProtocol> collection() const { return m_collection; }
    void setCollection(std::weak_ptr<CollectionAccessProtocol> collection)
    {
        m_collection = std::move(collection);
    }

    OperationResult state() const override;
    void setState(OperationResult state);
    std::optional<QUrl> destFolderUrl() const;
    void setDestFolderUrl(std::optional<QUrl> url);
    std::optional<CopiedFileItem> copyItem() const;
    void setCopyItem(std::optional<CopiedFileItem> item);

    // Sets the result; a success with a URL also records where the item went: the URL's
    // folder and a copy record named after its last component. Other results, or a success
    // without URL, keep the earlier destination and record.
    void updateState(OperationResult state, const std::optional<QUrl>& resultUrl = std::nullopt);

    // The complete copy that a move across devices left when not all of its source could be
    // removed: a retry finishes removing the source instead of copying again.
    std::optional<QByteArray> keptCopy() const;
    void setKeptCopy(std::optional<QByteArray> path);

    // Called right before the item is acted on: when the folder that was scanned has been
    // replaced by something else (a link to it, say), what is acted on is that, and the
    // results count its size, not the scanned folder's.
    void noteWhatIsActedOn();
    // The size the results count: the scanned size, or that of what replaced the folder.
    std::uint64_t resultSize() const;

    // Where the item is now: its own path unless it succeeded; after a success its
    // destination folder with the record's name, or none when either is missing.
    std::optional<QUrl> currentUrl() const;

    // OperationDisplayItem.
    QString name() const override { return m_name; }
    // Read from the name on first use (the rows on screen ask), so that a command of many
    // items makes no icons until they are shown.
    QIcon icon() const override;
    void setIcon(const QIcon& icon)
    {
        m_icon = icon;
        m_iconRead = true;
    }
    // The item's path bytes, as the tree gave them: what the performers act on.
    const QByteArray& path() const { return m_path; }
    QString displayPath() const override;
    std::uint64_t size() const override { return m_size; }
    // The tree item's collected flag; setting asks the collection to add or drop the item.
    bool isSelected() const override;
    void setSelected(bool selected) override;

private:
    const ItemRef m_systemItem;
    std::weak_ptr<CollectionAccessProtocol> m_collection;
    const QString m_name;
    const QByteArray m_path;
    const std::uint64_t m_size;
    mutable QIcon m_icon;
    mutable bool m_iconRead = false;

    // Where a success went; made only then, as a command may hold a great many items.
    struct Destination {
        std::optional<QUrl> folderUrl;
        std::optional<CopiedFileItem> copyItem;
        std::optional<QByteArray> keptCopy;
        std::optional<std::uint64_t> actedOnSize;
    };
    // The lock of the result fields: one of a few shared by all items, as an item holds it
    // only for a copy of its own fields.
    std::mutex& resultLock() const;
    Destination& destination();

    OperationResult m_state = OperationResult::review();
    std::unique_ptr<Destination> m_destination;
};
