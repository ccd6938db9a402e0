/*
 * Carries news from the feed address to the news window. refresh downloads the bytes, onFeed
 * unpacks and parses them, and a feed that passes both steps replaces the stored one. Freshness
 * compares the feed's newest id with the last shown id in the defaults, and showing the window
 * moves that id forward.
 */
#include "Space_Atlas/promotion/VLNewsManager.h"

#include "Space_Atlas/promotion/NewsDialogWC.h"
#include "Space_Atlas/promotion/PromoDownloader.h"
#include "Space_Atlas/promotion/PromotionDefaults.h"
#include "Space_Atlas/tasks/DataDecompressor.h"

#include <QWidget>

VLNewsManager::VLNewsManager(
    QString groupBundleId, std::optional<QUrl> xmlUrl, int newsType, QString subID, bool blockSuperNews)
    : m_groupBundleId(std::move(groupBundleId))
    , m_xmlUrl(std::move(xmlUrl))
    , m_newsType(newsType)
    , m_subID(std::move(subID))
    , m_blockSuperNews(blockSuperNews)
    , m_unpack([](const QByteArray& data) { return DataDecompressor::decompressSignedData(data); })
{
}

VLNewsManager::~VLNewsManager()
{
    *m_alive = false;
}

void VLNewsManager::refresh(std::function<void()> done)
{
    // On this path `done` runs before refresh returns, so callers must cope with a synchronous
    // call.
    if (!m_xmlUrl || !m_downloader) {
        if (done)
            done();
        return;
    }
    // The weak pointer expires with the manager. A late answer then returns before touching
    // `this`, and `done` is not called.
    std::weak_ptr<bool> alive = m_alive;
    m_downloader->fetch(*m_xmlUrl, [this, alive, done = std::move(done)](std::optional<QByteArray> bytes) {
        if (alive.expired())
            return;
        onFeed(bytes);
        if (done)
            done();
    });
}

void VLNewsManager::onFeed(const std::optional<QByteArray>& bytes)
{
    const std::optional<QByteArray> plain = bytes && m_unpack ? m_unpack(*bytes) : std::nullopt;
    if (!plain)
        return;
    if (std::optional<NewsFeed> feed = NewsFeed::parse(*plain))
        m_feed = std::move(feed);
}

bool VLNewsManager::hasFreshNews() const
{
    if (!m_feed || m_feed->items.isEmpty())
        return false;
    // With newest id 12 and last shown id 9 the news are fresh; showing them stores 12, and the
    // same feed is no longer fresh.
    return m_feed->newestId() > (m_defaults ? m_defaults->lastShownNewsId() : 0);
}

void VLNewsManager::showAutomatically()
{
    auto listener = delegate();
    // Having no delegate counts as a refusal.
    if (!listener || !listener->canNewsBeAutoShown(*this))
        return;
    showWindowAutomatically();
    // The delegate hears of automatic showings alone; a direct showWindowAutomatically call does
    // not report back.
    listener->newsWereShown(*this);
}

void VLNewsManager::showWindowAutomatically()
{
    NewsDialogWC& dialog = NewsDialogWC::sharedController();
    dialog.setItems(m_feed ? m_feed->items : QList<NewsFeedItem>());
    dialog.showWindow();
    // The stored id never moves back: if 12 was shown and a later feed ends at 8, 12 stays.
    if (m_feed && m_defaults && m_feed->newestId() > m_defaults->lastShownNewsId())
        m_defaults->setLastShownNewsId(m_feed->newestId());
}

void VLNewsManager::showAtPosition(QPoint position, QPointF anchor)
{
    // Moved before it is shown, so it does not jump. For a 480-wide window, anchor (0.5, 0) at
    // position (700, 30) puts the top left corner at (460, 30).
    QWidget* window = NewsDialogWC::sharedController().window();
    // The anchor is the window's point, in fractions of its size, placed at `position`.
    window->move(
        position - QPoint(qRound(anchor.x() * window->width()), qRound(anchor.y() * window->height())));
    showWindowAutomatically();
}
