/*
 * Checks the news feed from packed bytes to open window, with the rules that decide when news may
 * open by itself. A manager fetches through a downloader, unpacks the answer with a signature
 * check, parses it, and compares its newest id with the last one shown, which is kept in the
 * defaults. A fake downloader answers at once from a table, so results can be read straight after
 * refresh(). The parser and the stored keys are tested alone first, then the whole path, and last
 * the shared PromoManager, whose tests must cope with builds that have no download host.
 */
#include "Space_Atlas/promotion/NewsDialogWC.h"
#include "Space_Atlas/promotion/NewsFeed.h"
#include "Space_Atlas/promotion/PromoDownloader.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/PromoManagerDelegates.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/promotion/PromotionDefaults.h"
#include "Space_Atlas/promotion/VLCocoaPlainWindow.h"
#include "Space_Atlas/promotion/VLNewsManager.h"
#include "Space_Atlas/tasks/DataDecompressor.h"
#include "platform/UserDefaults.h"
#include "support/TempTree.h"
#include "support/TestDataSigning.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>

namespace {

// Answers at once from a table of addresses; an address not in it fails.
struct NewsCatalogueFakeDownloader : PromoDownloader {
    // Keyed by the full address; tests change an entry between two refreshes to play a server
    // whose answer changes.
    std::map<QString, QByteArray> served;
    // Holds failed requests too, so an empty list proves that nothing was asked.
    QStringList asked;
    void fetch(const QUrl& url, std::function<void(std::optional<QByteArray>)> answer) override
    {
        asked << url.toString();
        const auto found = served.find(url.toString());
        // The callback runs before fetch() returns. The explicit optional type is needed because
        // nullopt and QByteArray have no common type for the conditional.
        answer(found == served.end() ? std::nullopt : std::optional<QByteArray>(found->second));
    }
};

struct NewsCatalogueAllowingDelegate : VLNewsManagerDelegate {
    int shown = 0;
    bool canNewsBeAutoShown(AbstractNewsManager&) override { return true; }
    void newsWereShown(AbstractNewsManager&) override { ++shown; }
};

const QString kNewsCatalogueFeedUrl = "https://download.example/pro-support/news3Pro.xml";

// The news feed as the server hands it out: signed packed data.
QByteArray newsCatalogueFeed(int autoshow, std::initializer_list<int> ids);

// Builds well-formed XML with escaped text: id 3 gives the title "News 3 & more", and the text
// reads as <b>plain</b> once parsed, as characters and not as markup.
QByteArray newsCataloguePlainFeed(int autoshow, std::initializer_list<int> ids)
{
    QByteArray xml = "<?xml version=\"1.0\"?><news autoshow=\"" + QByteArray::number(autoshow) + "\">";
    for (int id : ids) {
        xml += "<item id=\"" + QByteArray::number(id) + "\"><title>News " + QByteArray::number(id)
            + " &amp; more</title><text>&lt;b&gt;plain&lt;/b&gt;</text>"
              "<link>https://www.example.com/n"
            + QByteArray::number(id) + "</link></item>";
    }
    return xml + "</news>";
}

QByteArray newsCatalogueFeed(int autoshow, std::initializer_list<int> ids)
{
    return testsupport::signedPackedForTests(newsCataloguePlainFeed(autoshow, ids));
}

// Goes in through setUnpacker() in place of the built-in check, so that data signed with the test
// key is accepted.
std::optional<QByteArray> newsCatalogueUnpack(const QByteArray& data)
{
    return DataDecompressor::decompressSignedData(data, testsupport::testSigningPublicKey());
}

} // namespace

TEST(NewsFeedTest, ReadsItemsAndRefusesWhatItMustNot)
{
    const std::optional<NewsFeed> feed = NewsFeed::parse(newsCataloguePlainFeed(1, { 3, 7 }));
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->autoshowType, 1);
    ASSERT_EQ(feed->items.size(), 2);
    EXPECT_EQ(feed->items[0].title, "News 3 & more");
    EXPECT_EQ(feed->items[0].text, "<b>plain</b>");
    EXPECT_EQ(feed->items[1].link, QUrl("https://www.example.com/n7"));
    // This id is what the manager remembers once the news has been shown.
    EXPECT_EQ(feed->newestId(), 7);

    // One item over the limit, each of them valid, so the count alone is the reason to refuse.
    const QByteArray manyItems = [] {
        QByteArray xml = "<news>";
        for (int i = 1; i <= NewsFeed::maxItems + 1; ++i)
            xml += "<item id=\"" + QByteArray::number(i) + "\"><title>t</title></item>";
        return xml + "</news>";
    }();
    struct Case {
        const char* name;
        QByteArray xml;
    };
    // A feed with one of these faults is refused whole, with no good part kept. The row over the
    // size cap is well-formed: maxBytes spaces plus 13 bytes of tags, so it can fail on its size
    // alone.
    const Case refused[] = {
        { "a document type",
            "<!DOCTYPE news [<!ENTITY x \"boom\">]><news><item id=\"1\"><title>&x;</title>"
            "</item></news>" },
        { "an undeclared entity", "<news><item id=\"1\"><title>&x;</title></item></news>" },
        { "another root", "<rss><item id=\"1\"><title>t</title></item></rss>" },
        { "malformed", "<news><item id=\"1\"><title>t</item></news>" },
        { "markup inside a title", "<news><item id=\"1\"><title><b>t</b></title></item></news>" },
        { "a title too long",
            "<news><item id=\"1\"><title>" + QByteArray(NewsFeed::maxTitleLength + 1, 'x')
                + "</title></item></news>" },
        { "too many items", manyItems },
        { "over the size cap", "<news>" + QByteArray(NewsFeed::maxBytes, ' ') + "</news>" },
        { "empty", "" },
    };
    for (const Case& c : refused)
        EXPECT_FALSE(NewsFeed::parse(c.xml)) << c.name;

    // Items without a positive id or a title are skipped; a link that is not https is dropped.
    const std::optional<NewsFeed> lenient = NewsFeed::parse(
        "<news><item><title>no id</title></item><item id=\"0\"><title>zero</title></item>"
        "<item id=\"2\"><text>no title</text></item>"
        "<item id=\"4\"><title>kept</title><link>http://www.example.com/</link><extra/></item></news>");
    ASSERT_TRUE(lenient);
    // Without an autoshow attribute the type is 0, which the auto-show rule refuses.
    EXPECT_EQ(lenient->autoshowType, 0);
    // Of the four items the last one stays: it has an id and a title, its http link is dropped and
    // the unknown element is ignored.
    ASSERT_EQ(lenient->items.size(), 1);
    EXPECT_EQ(lenient->items[0].id, 4);
    EXPECT_FALSE(lenient->items[0].link);
}

TEST(PromotionDefaultsTest, KeysAndTheStateTheyHold)
{
    testsupport::TempTree tree;
    platform::UserDefaults defaults(tree.path("defaults.json"));
    // Both objects use one store and are kept apart by the sub-ID in their keys, so setting a
    // value through one must not show in the other.
    PromotionDefaults plain(defaults, QString());
    PromotionDefaults sub(defaults, "reseller1");
    EXPECT_EQ(plain.autoshowNewsKey(), "PROMO_MANAGER:news_pro_ext:autoshow");
    EXPECT_EQ(sub.autoshowNewsKey(), "PROMO_MANAGER:news_pro_ext:autoshowreseller1");
    EXPECT_EQ(
        PromotionDefaults::keysPrefix(PromotionDefaults::toolsKeysRoot()), "PROMO_MANAGER:gear_loft_pro:");
    // The sub-ID joins the root, before the colon, while in the auto-show key above it comes at
    // the very end. The tools keys carry none. Changing this layout would lose the values already
    // stored.
    EXPECT_EQ(PromotionDefaults::keysPrefix(sub.newsKeysRoot()), "PROMO_MANAGER:news_proreseller1:");
    EXPECT_EQ(
        PromotionDefaults::lastReadedToolsVersionKey(), "PROMO_MANAGER:gear_loft_pro:last_readed_version");
    EXPECT_EQ(PromotionDefaults::keyOf("a", "b"), "ab");

    EXPECT_FALSE(plain.isNeedAutoShowNews());
    plain.setIsNeedAutoShowNews(true);
    EXPECT_TRUE(plain.isNeedAutoShowNews());
    EXPECT_FALSE(sub.isNeedAutoShowNews());
    plain.setIsNeedAutoShowNews(false);
    // Setting false removes the key; a missing key reads as false.
    EXPECT_FALSE(defaults.contains(plain.autoshowNewsKey()));
    EXPECT_FALSE(plain.isNeedAutoShowNews());

    // Even version 0 is fresh here, so a missing entry is not taken for a stored 0.
    EXPECT_TRUE(plain.hasFreshCleanUpToolsBaseOnCurrentVersion(0, true)) << "nothing read yet";
    plain.setReadedCleanUpToolsVersion(5);
    // Version 5 has been read, so 5 is no longer fresh and 6 is.
    EXPECT_FALSE(plain.hasFreshCleanUpToolsBaseOnCurrentVersion(5, true));
    EXPECT_TRUE(plain.hasFreshCleanUpToolsBaseOnCurrentVersion(6, true));
    // A second object on the same file sees what is on disk, not what the first one holds in
    // memory.
    EXPECT_EQ(platform::UserDefaults(tree.path("defaults.json"))
                  .integerForKey(PromotionDefaults::lastReadedToolsVersionKey()),
        5)
        << "written at once";
    // A string where a number belongs counts as nothing read, so even version 1 is fresh, though 5
    // was stored.
    defaults.setString(PromotionDefaults::lastReadedToolsVersionKey(), "5");
    EXPECT_TRUE(plain.hasFreshCleanUpToolsBaseOnCurrentVersion(1, true)) << "not a number";
}

TEST(VLNewsManagerFeedTest, FreshUntilShownAndRememberedAcrossRuns)
{
    testsupport::TempTree tree;
    platform::UserDefaults defaults(tree.path("defaults.json"));
    auto downloader = std::make_shared<NewsCatalogueFakeDownloader>();
    // Both managers below get this object; it is what carries the last shown id from one run to
    // the next.
    const auto remembered = std::make_shared<PromotionDefaults>(defaults, QString());

    // No address: nothing is fetched and nothing is fresh.
    VLNewsManager none("group", std::nullopt, 1, QString(), true);
    none.setDownloader(downloader);
    bool done = false;
    // The callback is called even though there is nothing to fetch, so a caller waiting for the
    // end of the refresh is not left hanging.
    none.refresh([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(downloader->asked.isEmpty());
    EXPECT_FALSE(none.hasFreshNews());

    VLNewsManager news("group", QUrl(kNewsCatalogueFeedUrl), 1, QString(), true);
    news.setDownloader(downloader);
    news.setDefaults(remembered);
    // The table is still empty, so the request is made and answered with nothing.
    news.refresh();
    EXPECT_EQ(downloader->asked, QStringList { kNewsCatalogueFeedUrl });
    EXPECT_FALSE(news.hasFreshNews()) << "the request failed";

    // The feed is read only with a good signature: not plain, not signed by another key, and
    // not with the key built into the application when the test key signed it.
    const QByteArray plain = newsCataloguePlainFeed(1, { 1, 2 });
    const QByteArray otherKey
        = DataCompressor::compressAndSignData(plain, QByteArray(32, '\x07')).value_or(QByteArray());
    for (const QByteArray& refused : { plain, otherKey, newsCatalogueFeed(1, { 1, 2 }) }) {
        downloader->served[kNewsCatalogueFeedUrl] = refused;
        news.refresh();
        EXPECT_FALSE(news.feed());
    }
    // From here on the test key is accepted, so the plain feed can be refused only for its missing
    // signature, not for the wrong key.
    news.setUnpacker(&newsCatalogueUnpack);
    downloader->served[kNewsCatalogueFeedUrl] = plain;
    news.refresh();
    EXPECT_FALSE(news.feed());

    downloader->served[kNewsCatalogueFeedUrl] = newsCatalogueFeed(1, { 1, 2 });
    news.refresh();
    // No id has been remembered yet, so items 1 and 2 are both new.
    EXPECT_TRUE(news.hasFreshNews());
    EXPECT_EQ(news.autoshowType(), 1);
    // A later bad answer keeps the feed read before.
    downloader->served[kNewsCatalogueFeedUrl] = testsupport::signedPackedForTests("<!DOCTYPE news><news/>");
    // This answer is properly signed, so it passes the unpacker and is refused by the parser for
    // its document type.
    news.refresh();
    ASSERT_TRUE(news.feed());
    EXPECT_EQ(news.feed()->items.size(), 2);

    auto delegate = std::make_shared<NewsCatalogueAllowingDelegate>();
    news.setDelegate(delegate);
    NewsDialogWC& dialog = NewsDialogWC::sharedController();
    QList<QUrl> opened;
    // The lambda refers to a local list while the dialog lives on after the test, so the opener is
    // replaced with an empty one at the end.
    dialog.setUrlOpener([&](const QUrl& url) { opened << url; });
    news.showAutomatically();
    EXPECT_EQ(delegate->shown, 1);
    EXPECT_TRUE(dialog.window()->isVisible());
    EXPECT_EQ(dialog.items().size(), 2);
    // Showing the news stores the newest id, 2, and the same feed stops being fresh without
    // another refresh.
    EXPECT_FALSE(news.hasFreshNews());
    EXPECT_EQ(remembered->lastShownNewsId(), 2);

    // The feed's texts are shown as written, and a link button opens its address.
    auto* window = static_cast<VLCocoaPlainWindow*>(dialog.window());
    QStringList texts;
    for (QLabel* label : window->content()->findChildren<QLabel*>()) {
        // With Qt's automatic format a label would render the feed's tags as rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains("<b>plain</b>"));
    const QList<QPushButton*> links = window->content()->findChildren<QPushButton*>();
    // Two buttons for two items, in the order of the feed, so index 1 opens the address of item 2.
    ASSERT_EQ(links.size(), 2);
    links[1]->click();
    EXPECT_EQ(opened, QList<QUrl> { QUrl("https://www.example.com/n2") });
    dialog.hideItself();
    dialog.setUrlOpener({});

    // Another run with the same defaults: only a newer item is fresh.
    VLNewsManager later("group", QUrl(kNewsCatalogueFeedUrl), 1, QString(), true);
    later.setDownloader(downloader);
    later.setUnpacker(&newsCatalogueUnpack);
    later.setDefaults(remembered);
    // The table still holds the refused answer from above, so a good one must be put back first.
    downloader->served[kNewsCatalogueFeedUrl] = newsCatalogueFeed(1, { 1, 2 });
    later.refresh();
    EXPECT_FALSE(later.hasFreshNews());
    // Item 3 is above the stored 2, which makes the feed fresh again.
    downloader->served[kNewsCatalogueFeedUrl] = newsCatalogueFeed(1, { 1, 2, 3 });
    later.refresh();
    EXPECT_TRUE(later.hasFreshNews());
}

TEST(PromoManagerNewsTest, TheAutoShowRule)
{
    struct Case {
        bool visible;
        bool setting;
        int type;
        bool allowed;
    };
    // News may open by itself when the main window is visible, the setting is on and the feed's
    // type is 1. Each refused row changes one of these from the first row, so a failure points to
    // the condition at fault.
    const Case cases[] = {
        { true, true, 1, true },
        { true, false, 1, false },
        { false, true, 1, false },
        { true, true, 0, false },
        { true, true, 2, false },
        { true, true, 3, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PromoManager::canNewsBeAutoShown(c.visible, c.setting, c.type), c.allowed)
            << c.visible << c.setting << c.type;
    }
}

TEST(PromoManagerNewsTest, TheManagersNewsState)
{
    PromoManager& manager = PromoManager::getInstance();
    EXPECT_EQ(PromoManager::getSuiteNewsType(), PromoManager::isTidySuite() ? 3 : 1);
    // The manager hands out the base type; the unpacker and the address are reached through
    // VLNewsManager.
    auto* news = dynamic_cast<VLNewsManager*>(manager.newsManager());
    ASSERT_TRUE(news);
    EXPECT_EQ(news->newsType(), PromoManager::getSuiteNewsType());
    EXPECT_TRUE(news->blockSuperNews());
    EXPECT_EQ(news->groupBundleId(), "group.com.velmora.Quenby-PRO-SIII");
    EXPECT_FALSE(manager.isHasFreshNews()) << "no downloader: nothing is read";

    bool visible = true;
    bool setting = true;
    PromoManager::NewsEnvironment environment;
    // The lambdas read the locals at each call, so the test can flip visible and setting later
    // without setting the environment again.
    environment.isMainWindowVisible = [&] { return visible; };
    environment.isNeedShowNewsAutomatically = [&] { return setting; };
    auto downloader = std::make_shared<NewsCatalogueFakeDownloader>();
    environment.downloader = downloader;
    // The entry under which a catalogue check is marked; while it is missing, the reads below
    // count as false.
    const QString lastCheck = PromotionDefaults::keysPrefix(PromotionDefaults::toolsKeysRoot()) + "lastCheck";
    if (!news->xmlUrl()) {
        // A build that names no download host gives the feeds no address: even with readers
        // nothing is read, and the catalogue is never marked as checked.
        EXPECT_FALSE(PromoSettings::getGearloftXMLWebURL());
        auto tools = std::make_shared<NewsCatalogueFakeDownloader>();
        PromoManager::NewsEnvironment readers = environment;
        readers.toolsDownloader = tools;
        manager.setNewsEnvironment(readers);
        EXPECT_TRUE(downloader->asked.isEmpty());
        EXPECT_TRUE(tools->asked.isEmpty());
        EXPECT_FALSE(platform::UserDefaults::standard().integerForKey(lastCheck));
        EXPECT_FALSE(manager.isHasFreshNews());
        // The rest of the manager's news state over a feed with an address.
        auto addressed
            = std::make_shared<VLNewsManager>("group", QUrl(kNewsCatalogueFeedUrl), 1, QString(), true);
        manager.setNewsManager(addressed);
        // The pointer is used after addressed goes out of scope, so the manager must keep its own
        // share of the object.
        news = addressed.get();
    }
    // The unpacker and the answer must be in place before setNewsEnvironment(), which fetches at
    // once: the request is already counted on the line after it.
    news->setUnpacker(&newsCatalogueUnpack);
    downloader->served[news->xmlUrl()->toString()] = newsCatalogueFeed(1, { 9 });
    manager.setNewsEnvironment(environment);
    EXPECT_EQ(downloader->asked.size(), 1);
    EXPECT_TRUE(manager.isHasFreshNews());

    PromoManagerDelegates answers(manager);
    // The feed's type is 1, so the two locals decide the answer, and turning either off is enough
    // to refuse.
    EXPECT_TRUE(answers.canNewsBeAutoShown(*news));
    setting = false;
    EXPECT_FALSE(answers.canNewsBeAutoShown(*news));
    setting = true;
    visible = false;
    EXPECT_FALSE(answers.canNewsBeAutoShown(*news));

    EXPECT_EQ(answers.toolsDialogWCDownloader(GearloftDialogWC::sharedController()),
        &manager.getGearloftDownloader());
    EXPECT_EQ(downloader->asked.size(), 1) << "the news reader never reads the catalogue";
    // Opening the tools window must not start a catalogue check either while there is no tools
    // reader.
    GearloftDialogWC::sharedController().pleaseShowWindow();
    GearloftDialogWC::sharedController().hideItself();
    EXPECT_FALSE(platform::UserDefaults::standard().integerForKey(lastCheck))
        << "without a tools reader nothing is fetched or marked as checked";

    // With a tools reader the catalogue's feed is read at once (when the build gives it an address).
    auto tools = std::make_shared<NewsCatalogueFakeDownloader>();
    environment.toolsDownloader = tools;
    manager.setNewsEnvironment(environment);
    if (PromoSettings::getGearloftXMLWebURL()) {
        // The request is made inside setNewsEnvironment(), and the check is marked in the standard
        // defaults.
        EXPECT_EQ(tools->asked, QStringList { PromoSettings::getGearloftXMLWebURL()->toString() });
        EXPECT_TRUE(platform::UserDefaults::standard().integerForKey(lastCheck));
    }

    // The manager outlives this test, while its environment holds lambdas that refer to locals
    // here; an empty environment lets go of them.
    manager.setNewsEnvironment({});
}
