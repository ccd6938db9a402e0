#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <sys/types.h>

class FinderRemoverItem;

// An item as it was when its removal started: its path and the file the path named then.
class FinderRemoveDataInfo {
public:
    // None when the item has no path or nothing is at it.
    static std::optional<FinderRemoveDataInfo> buildUsing(const std::shared_ptr<FinderRemoverItem>& item);

    FinderRemoveDataInfo(std::shared_ptr<FinderRemoverItem> item, QByteArray path, dev_t device, ino_t inode);

    const std::shared_ptr<FinderRemoverItem>& item() const { return m_item; }
    const QByteArray& path() const { return m_path; }

    // True when nothing is at the path any more, or the path now names another file. A path
    // that cannot be looked at counts as still in place.
    bool isGone() const;

private:
    std::shared_ptr<FinderRemoverItem> m_item;
    QByteArray m_path;
    dev_t m_device;
    ino_t m_inode;
};
