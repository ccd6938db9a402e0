#pragma once

#include <cstdint>
#include <memory>

class BiggestFilesScanFeed;
class FileSystemItem;

// The offers of one linking pass to the biggest-files list: the list's threshold is read
// once, and again only after an offer changed the list. Without a list nothing is offered.
class BiggestFilesOffers {
public:
    explicit BiggestFilesOffers(std::shared_ptr<BiggestFilesScanFeed> list);

    // With `moveIfListed` an item already in the list moves instead of being added twice.
    void offer(FileSystemItem* item, std::int64_t size, bool moveIfListed)
    {
        if (m_list && size >= m_threshold)
            offerToList(item, moveIfListed);
    }
    // One redraw of the list's table when an offer changed the list.
    void refreshTableIfChanged();

private:
    void offerToList(FileSystemItem* item, bool moveIfListed);

    std::shared_ptr<BiggestFilesScanFeed> m_list;
    std::int64_t m_threshold = 0;
    bool m_changed = false;
};
