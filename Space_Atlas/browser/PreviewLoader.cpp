#include "Space_Atlas/browser/PreviewLoader.h"

#include "Space_Atlas/browser/PreviewIcons.h"
#include "Space_Atlas/browser/PreviewThumbnails.h"

#include <QCoreApplication>
#include <QHash>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

namespace {

// Threads shared by every loader; each loader keeps to its own width of maxConcurrent. Queued
// work may outlive every loader, so the application waits for it as it goes down: a thumbnail
// still drawing while Qt's globals are torn down would crash the exit.
QThreadPool& previewThreads()
{
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(4 * PreviewLoader::maxConcurrent);
        return made;
    }();
    // Post routines run once per application object, so each new one gets the wait again.
    static std::atomic<bool> waitRegistered = false;
    if (QCoreApplication::instance() && !waitRegistered.exchange(true)) {
        qAddPostRoutine([] {
            pool->waitForDone();
            waitRegistered = false;
        });
    }
    return *pool;
}

} // namespace

// What queued work needs after the loader is gone: the cache and the queue's bookkeeping.
struct PreviewLoader::Shared {
    ThumbnailMaker thumbnails;

    mutable std::mutex sync;
    QHash<QUrl, QImage> cache;

    std::mutex queueLock;
    std::deque<std::function<void()>> waiting;
    int running = 0;

    void store(const QUrl& url, const QImage& image)
    {
        std::lock_guard lock(sync);
        if (cache.size() >= maxCachedEntries)
            cache.clear();
        cache.insert(url, image);
    }

    static void enqueue(const std::shared_ptr<Shared>& shared, std::function<void()> job)
    {
        {
            std::lock_guard lock(shared->queueLock);
            if (shared->running >= maxConcurrent) {
                shared->waiting.push_back(std::move(job));
                return;
            }
            ++shared->running;
        }
        previewThreads().start([shared, job = std::move(job)]() mutable { drain(shared, std::move(job)); });
    }

    // Runs the job, then the waiting ones, on this thread until none waits.
    static void drain(const std::shared_ptr<Shared>& shared, std::function<void()> job)
    {
        while (job) {
            job();
            std::lock_guard lock(shared->queueLock);
            if (shared->waiting.empty()) {
                --shared->running;
                job = nullptr;
            } else {
                job = std::move(shared->waiting.front());
                shared->waiting.pop_front();
            }
        }
    }
};

PreviewLoader::PreviewLoader()
    : PreviewLoader(
        [](const QUrl& url) {
            return PreviewThumbnails::imageWithPreviewOfFileAtUrl(
                url, QSizeF(thumbnailPoints, thumbnailPoints));
        },
        [](const QUrl& url) { return PreviewIcons::toImage(PreviewIcons::iconForFile(url.toLocalFile())); })
{
}

PreviewLoader::PreviewLoader(ThumbnailMaker thumbnails, IconMaker icons)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->thumbnails = std::move(thumbnails);
    m_icons = std::move(icons);
}

PreviewLoader::~PreviewLoader() = default;

void PreviewLoader::loadImage(const ItemPtr& item, Completion completion)
{
    if (!item)
        return;
    const QUrl url = item->previewItemURL();
    if (url.isEmpty())
        return;
    std::optional<QImage> cached;
    {
        std::lock_guard lock(m_shared->sync);
        if (const auto found = m_shared->cache.constFind(url); found != m_shared->cache.cend())
            cached = *found;
    }
    if (cached) {
        completion(*cached, item);
        return;
    }
    completion(m_icons(url), item);
    Shared::enqueue(m_shared, [shared = m_shared.get(), url, item, completion = std::move(completion)] {
        const QImage image = shared->thumbnails(url);
        if (!image.isNull())
            shared->store(url, image);
        completion(image, item);
    });
}

qsizetype PreviewLoader::cachedCount() const
{
    std::lock_guard lock(m_shared->sync);
    return m_shared->cache.size();
}

bool PreviewLoader::isCached(const QUrl& url) const
{
    std::lock_guard lock(m_shared->sync);
    return m_shared->cache.contains(url);
}
