/*
 * Runs the tools catalogue from feed to window without a network. A fixture serves feeds and
 * signed packs from a table and supplies a clock that tests move by hand. The downloader built on
 * it is given to the shared promo manager, from which the shared catalogue window takes its page.
 * Showing the window looks for a newer page once the interval has passed and records the major
 * version shown as read. The manager, the window and the standard defaults outlive each test, so
 * tests set the downloader and the stored version they depend on.
 */
#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/promotion/HTMLDownloader.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/promotion/PromotionDefaults.h"
#include "Space_Atlas/tasks/DataDecompressor.h"
#include "VelmoraRate/RatePageBrowser.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/TestDataSigning.h"
#include "support/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

const QString kToolsCatalogueFeed = "https://download.example/pro-support/v3/space-atlas/tools.xml";

// The feed and the table of served addresses both build the pack address here, so they cannot
// drift apart. Version 4 gives an address ending in tools-4.pack.
QString toolsCataloguePack(qint64 version)
{
    return "https://download.example/pro-support/v3/space-atlas/tools-" + QString::number(version) + ".pack";
}

// The root tag is a parameter so that a well-formed feed of another kind can be made too. The
// first arg call fills both the opening and the closing tag.
QByteArray toolsCatalogueFeedXml(const QString& root, qint64 version, qint64 majorVersion)
{
    return QString("<?xml version=\"1.0\"?><%1><version>%2</version><majorVersion>%3</majorVersion>"
                   "<url>%4</url><width>640</width><height>400</height><data>d</data></%1>")
        .arg(root)
        .arg(version)
        .arg(majorVersion)
        .arg(toolsCataloguePack(version))
        .toUtf8();
}

// A tools downloader configured as the application configures it, over a table of addresses,
// a clock the test moves and the codec's test key.
struct ToolsCatalogueFixture {
    // Must stay above defaults, whose file path is taken from this folder. Members are initialised
    // in the order of declaration.
    QTemporaryDir folder;
    platform::UserDefaults defaults { folder.filePath("defaults.json") };
    // An address without an entry answers as a failed download, so an empty table acts like a
    // server that cannot be reached.
    std::map<QString, QByteArray> served;
    QStringList reads;
    qint64 now = 1'700'000'000;

    // The callbacks keep a pointer to the fixture and copy neither the table nor the clock. A
    // later serve or a change of now therefore reaches a downloader that already exists.
    std::shared_ptr<HTMLDownloader> downloader(const std::optional<QString>& cacheFolder)
    {
        return std::make_shared<HTMLDownloader>(
            PromoManager::toolsDownloaderInitData(
                VCGTarget::delivered, cacheFolder, QUrl(kToolsCatalogueFeed)),
            defaults,
            [this](const QUrl& url, std::function<void(std::optional<QByteArray>)> answer) {
                // The address is noted before the lookup, so failed reads are counted as well.
                reads << url.toString();
                const auto found = served.find(url.toString());
                // The answer is given before the fetch returns. A whole refresh, feed and pack, is
                // thus finished when the call that began it comes back, and tests can check the
                // page at once.
                answer(found == served.end() ? std::nullopt : std::optional<QByteArray>(found->second));
            },
            [](const QByteArray& data) {
                return DataDecompressor::decompressSignedData(data, testsupport::testSigningPublicKey());
            },
            [this] { return now; });
    }

    // Publishes one version. The feed is replaced because its address stays the same, while the
    // packs of earlier versions remain in the table under their own addresses.
    void serve(qint64 version, qint64 majorVersion)
    {
        served[kToolsCatalogueFeed] = toolsCatalogueFeedXml("gear_loft", version, majorVersion);
        // The archive's single entry has the file name the downloader is configured to load. The
        // version number in its text lets a test tell which page is on show.
        served[toolsCataloguePack(version)]
            = testsupport::signedPackedForTests(testsupport::zipArchiveOf({ { "gearloft.html",
                "<html><body><p>Catalogue " + QByteArray::number(version) + "</p></body></html>" } }));
    }
};

} // namespace

TEST(ToolsCatalogueTest, TheDownloaderIsConfiguredForTheToolsFeedAndTheEditionsOwnPage)
{
    const HTMLDownloaderInitData delivered = PromoManager::toolsDownloaderInitData(
        VCGTarget::delivered, QString("/data/SpaceAtlas"), QUrl(kToolsCatalogueFeed));
    EXPECT_EQ(delivered.keysPrefix, "PROMO_MANAGER:gear_loft_pro:");
    EXPECT_EQ(delivered.feedUrl, QUrl(kToolsCatalogueFeed));
    EXPECT_EQ(delivered.rootTag, "gear_loft");
    EXPECT_EQ(delivered.embeddedSize, QSize(812, 471));
    // One week: 7 * 24 * 3600 seconds. The window test moves its clock by exactly this amount.
    EXPECT_EQ(delivered.secondsBetweenUpdate, 604800);
    EXPECT_EQ(delivered.fileNameToLoad, "gearloft.html");
    EXPECT_EQ(delivered.cacheFolder, "/data/SpaceAtlas");
    EXPECT_EQ(delivered.folderPrefix, "Gearloft_v");
    EXPECT_EQ(delivered.htmlChangedNotificationName, GearloftDialogWC::HtmlChangedNotificationName());
    EXPECT_EQ(delivered.majorVersionUpdatedNotificationName,
        GearloftDialogWC::MajorVersionUpdatedNotificationName());
    EXPECT_TRUE(delivered.embeddedPage.endsWith("/gearloft_Pro.html"));
    EXPECT_TRUE(QFile::exists(delivered.embeddedPage));

    // The other edition has its own page, and both optional values are left out to see what they
    // turn into: an empty cache folder and an invalid feed address.
    const HTMLDownloaderInitData site
        = PromoManager::toolsDownloaderInitData(VCGTarget::site, std::nullopt, std::nullopt);
    EXPECT_TRUE(site.embeddedPage.endsWith("/gearloft_Site.html"));
    EXPECT_TRUE(QFile::exists(site.embeddedPage));
    EXPECT_TRUE(site.cacheFolder.isEmpty()) << "no data folder, no cache";
    EXPECT_FALSE(site.feedUrl.isValid());
    // The application's own downloader has its page at hand wherever it has a data folder.
    EXPECT_EQ(PromoManager::getInstance().getGearloftDownloader().buildContentData().has_value(),
        PromoManager::subfolderNameInApplicationSupport().has_value());

    // Only a feed under the catalogue's own root is read.
    EXPECT_FALSE(HTMLDownloader::parseFeed(toolsCatalogueFeedXml("rate", 2, 1), "gear_loft"));
    const auto feed = HTMLDownloader::parseFeed(toolsCatalogueFeedXml("gear_loft", 2, 1), "gear_loft");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->majorVersion, 1);
    EXPECT_EQ(feed->url, QUrl(toolsCataloguePack(2)));
}

TEST(ToolsCatalogueTest, TheWindowShowsTheNewestPageAndRecordsItsMajorVersionAsRead)
{
    ToolsCatalogueFixture f;
    PromoManager& manager = PromoManager::getInstance();
    // Removes what earlier runs or tests recorded as read. With a stored version the tools might
    // not count as fresh below.
    platform::UserDefaults::standard().removeObjectForKey(PromotionDefaults::lastReadedToolsVersionKey());
    const std::shared_ptr<HTMLDownloader> downloader = f.downloader(f.folder.filePath("app"));
    manager.setGearloftDownloader(downloader);
    EXPECT_TRUE(manager.hasFreshCleanUpTools()) << "nothing read yet";

    QObject observer;
    int majorUpdates = 0;
    platform::NotificationCenter::defaultCenter().addObserver(
        GearloftDialogWC::MajorVersionUpdatedNotificationName(), &observer,
        [&](const platform::Notification& note) {
            // The sender is the downloader itself, not the window or the manager.
            EXPECT_EQ(note.object, downloader.get());
            ++majorUpdates;
        });

    // Before any download the application's own page shows, at the catalogue's size.
    GearloftDialogWC& tools = GearloftDialogWC::sharedController();
    // Nothing is served yet, so the feed read fails and the page that comes with the application
    // has to do.
    tools.pleaseShowWindow();
    ASSERT_TRUE(tools.window()->isVisible());
    EXPECT_TRUE(tools.pageView()->toPlainText().contains("More tools from Velmora"));
    // The catalogue's size is a lower bound, since the layout may give the page more room.
    EXPECT_GE(tools.pageView()->width(), 812);
    EXPECT_GE(tools.pageView()->height(), 471);
    // A pack address is known only from a feed, so a failed feed read leaves just this one entry.
    EXPECT_EQ(f.reads, QStringList { kToolsCatalogueFeed }) << "the showing looked for a newer page";
    EXPECT_FALSE(manager.hasFreshCleanUpTools()) << "the own page, major version 0, was read";

    // A week later the next showing finds version 4 and shows it at once.
    f.serve(4, 5);
    // Exactly one interval later, so the boundary itself already counts as due.
    f.now += 604800;
    tools.pleaseShowWindow();
    // The list keeps the earlier failed read. The new feed is read first because it names the pack
    // to fetch.
    EXPECT_EQ(f.reads, (QStringList { kToolsCatalogueFeed, kToolsCatalogueFeed, toolsCataloguePack(4) }));
    EXPECT_TRUE(tools.pageView()->toPlainText().contains("Catalogue 4"));
    EXPECT_EQ(majorUpdates, 1);
    EXPECT_FALSE(manager.hasFreshCleanUpTools()) << "major version 5 was presented";

    // Within the week nothing is read again.
    tools.pleaseShowWindow();
    // The clock has not moved since the last read, so the count stays at the three reads made so
    // far.
    EXPECT_EQ(f.reads.size(), 3);

    // Version 5 with major version 6 arrives while the window is open: shown, but not yet read.
    f.serve(5, 6);
    f.now += 604800;
    // The refresh is started on the downloader and not by showing the window. The open window
    // follows the change, but only a showing records the version as read, so major version 6 stays
    // fresh.
    downloader->refresh();
    EXPECT_TRUE(tools.pageView()->toPlainText().contains("Catalogue 5"));
    EXPECT_EQ(majorUpdates, 2);
    EXPECT_TRUE(manager.hasFreshCleanUpTools());
    tools.hideItself();
    EXPECT_FALSE(tools.window()->isVisible());
}

TEST(ToolsCatalogueTest, LinksOpenOnlyTheProductListAndHttpsPages)
{
    PromoManager::getInstance();
    GearloftDialogWC& tools = GearloftDialogWC::sharedController();
    QList<QUrl> opened;
    // Collects the addresses in place of opening them, in the order of the clicks.
    tools.setUrlOpener([&](const QUrl& url) { opened << url; });
    tools.window();
    // Two of the seven get through: the product list, which is turned into the configured link,
    // and the https page. Plain http, a local file, another app action, a script and an empty
    // address are dropped.
    for (const char* href :
        { "app://more_products", "https://www.example.com/tool", "http://www.example.com/",
            "file:///etc/passwd", "app://action_rt_close", "javascript:alert(1)", "" }) {
        tools.pageView()->activateLink(href);
    }
    // Checked first because the expected list below dereferences it.
    ASSERT_TRUE(PromoSettings::getMoreProductsLink());
    EXPECT_EQ(opened,
        (QList<QUrl> { *PromoSettings::getMoreProductsLink(), QUrl("https://www.example.com/tool") }));
    // The window is shared and the opener captures a local list, so it is taken away before the
    // list goes.
    tools.setUrlOpener({});
}

TEST(ToolsCatalogueTest, WithoutACacheFolderTheWindowSaysTheCatalogueIsMissing)
{
    ToolsCatalogueFixture f;
    // Without a cache folder there is no content at all, even though the configuration still names
    // the application's own page.
    const std::shared_ptr<HTMLDownloader> downloader = f.downloader(std::nullopt);
    EXPECT_FALSE(downloader->buildContentData());
    // The shared window may still hold a page from an earlier showing. The next showing must
    // replace it with the message.
    PromoManager::getInstance().setGearloftDownloader(downloader);
    GearloftDialogWC& tools = GearloftDialogWC::sharedController();
    tools.pleaseShowWindow();
    EXPECT_EQ(tools.pageView()->toPlainText(), "The tools catalogue is not available.");
    EXPECT_TRUE(f.reads.isEmpty()) << "nowhere to keep a page, nothing is read";
    tools.hideItself();
}
