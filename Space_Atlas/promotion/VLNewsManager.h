#pragma once

#include "Space_Atlas/promotion/AbstractNewsManager.h"
#include "Space_Atlas/promotion/NewsFeed.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class PromoDownloader;
class PromotionDefaults;

// The news manager: reads the news feed through its downloader, knows which announcements
// were shown already, and shows the news window with the feed's items. The feed comes as
// signed packed data, as the rate and tools pages do, and is read only when its signature
// holds. Without a feed address or a downloader nothing is read and there are never fresh
// news. Main thread only.
class VLNewsManager : public AbstractNewsManager {
public:
    // Checks and unpacks the downloaded feed; none refuses it.
    using Unpacker = std::function<std::optional<QByteArray>(const QByteArray&)>;

    // newsType: 3 inside the maker's suite, 1 otherwise.
    VLNewsManager(
        QString groupBundleId, std::optional<QUrl> xmlUrl, int newsType, QString subID, bool blockSuperNews);
    ~VLNewsManager() override;

    const QString& groupBundleId() const { return m_groupBundleId; }
    const std::optional<QUrl>& xmlUrl() const { return m_xmlUrl; }
    int newsType() const { return m_newsType; }
    const QString& subID() const { return m_subID; }
    bool blockSuperNews() const { return m_blockSuperNews; }

    void setDownloader(std::shared_ptr<PromoDownloader> downloader) { m_downloader = std::move(downloader); }
    // By default the application's data codec with the key built into the application.
    void setUnpacker(Unpacker unpack) { m_unpack = std::move(unpack); }
    // Where the shown announcements are remembered; without it every item stays fresh.
    void setDefaults(std::shared_ptr<PromotionDefaults> defaults) { m_defaults = std::move(defaults); }
    // Reads the feed; a refused, failed or malformed answer keeps the feed read before.
    // `done` runs when this round ends.
    void refresh(std::function<void()> done = {});
    const std::optional<NewsFeed>& feed() const { return m_feed; }

    // Yes when the feed holds an announcement newer than the last one shown.
    bool hasFreshNews() const override;
    // The feed's own rule; 0 without a feed.
    int autoshowType() const override { return m_feed ? m_feed->autoshowType : 0; }
    // Shows the news only when the delegate allows it.
    void showAutomatically() override;
    // Shows the news window now and remembers its items as shown.
    void showWindowAutomatically() override;
    void showAtPosition(QPoint position, QPointF anchor) override;

private:
    void onFeed(const std::optional<QByteArray>& bytes);

    QString m_groupBundleId;
    std::optional<QUrl> m_xmlUrl;
    int m_newsType;
    QString m_subID;
    bool m_blockSuperNews;
    std::shared_ptr<PromoDownloader> m_downloader;
    Unpacker m_unpack;
    std::shared_ptr<PromotionDefaults> m_defaults;
    std::optional<NewsFeed> m_feed;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
