#pragma once

#include "Space_Atlas/browser/VLPreviewItem.h"

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>

// Pictures for the preview panel. A request answers at once, on the caller's thread, with a
// thumbnail made earlier or with the item's icon; on a miss it then makes the thumbnail on
// its own queue (at most maxConcurrent at a time) and answers a second time from that
// queue's thread, with the thumbnail or a null image. Made thumbnails are kept by URL in a
// cache emptied whole once it holds maxCachedEntries. Callers that touch views move the
// answer to the main thread themselves and drop answers for items they no longer show.
// Queued work finishes even after the loader is gone.
class PreviewLoader {
public:
    using ItemPtr = std::shared_ptr<const VLPreviewItem>;
    using Completion = std::function<void(const QImage& image, const ItemPtr& item)>;
    // Makes the thumbnail of a URL on a queue thread; null when none can be made.
    using ThumbnailMaker = std::function<QImage(const QUrl& url)>;
    // The immediate answer of a miss, on the caller's thread.
    using IconMaker = std::function<QImage(const QUrl& url)>;

    static constexpr int maxConcurrent = 5;
    static constexpr int maxCachedEntries = 51;
    static constexpr double thumbnailPoints = 150.0;

    PreviewLoader();
    PreviewLoader(ThumbnailMaker thumbnails, IconMaker icons);
    ~PreviewLoader();
    PreviewLoader(const PreviewLoader&) = delete;
    PreviewLoader& operator=(const PreviewLoader&) = delete;

    // Main thread. An item without URL gets no answer at all.
    void loadImage(const ItemPtr& item, Completion completion);

    qsizetype cachedCount() const;
    bool isCached(const QUrl& url) const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    IconMaker m_icons;
};
