#pragma once

#include "Space_Atlas/viewstate/VolumeStateObject.h"

#include <memory>

// The browsing state of one scan result, shared by reference between the state manager and
// the diagram, the overview and the column browser. The items are held weakly: a state
// outlives rescans, and must not keep a replaced tree (possibly millions of items) alive.
class VolumeState : public VolumeStateObject {
public:
    explicit VolumeState(QByteArray rootPath);

    QByteArray rootPath() const override { return m_rootPath; }
    void setRootPath(const QByteArray& path) override { m_rootPath = path; }
    std::optional<QByteArray> longestPath() const override { return m_longestPath; }
    void setLongestPath(const std::optional<QByteArray>& path) override { m_longestPath = path; }
    std::vector<ItemRef> selectedFiles() const override;
    void setSelectedFiles(const std::vector<ItemRef>& items) override;
    ItemRef activeItem() const override { return m_activeItem.lock(); }
    void setActiveItem(const ItemRef& item) override { m_activeItem = item; }
    void saveWithLongestPath(const std::optional<QByteArray>& path, const std::vector<ItemRef>& items) override;

private:
    QByteArray m_rootPath;
    std::optional<QByteArray> m_longestPath;
    std::vector<std::weak_ptr<FileSystemItem>> m_selectedFiles;
    std::weak_ptr<FileSystemItem> m_activeItem;
};
