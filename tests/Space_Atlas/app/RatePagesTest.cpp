/*
 * These tests follow a rate page from its feed to the decision to show it. A feed names a version
 * and a content address; HTMLDownloader reads both, unpacks the signed archive and puts it in a
 * folder named after the version, and the loader hands out the page and the rule beside it. The
 * rule is signed JavaScript, run against the usage logs. DownloaderFixture stands in for network
 * and clock, so those tests answer at once and can step over a day; the last two tests read over a
 * real loopback socket. Installed state is kept outside the downloader object, so a fresh
 * downloader over the same fixture carries on where the last one stopped.
 */
#include "Space_Atlas/app/RateDataDecompressorImp.h"
#include "Space_Atlas/app/RateManagerFactoryImp.h"
#include "Space_Atlas/app/RatePageFetcher.h"
#include "Space_Atlas/app/RateUniversalHTMLLoaderImp.h"
#include "Space_Atlas/promotion/HTMLDownloader.h"
#include "Space_Atlas/promotion/NewsFeed.h"
#include "Space_Atlas/promotion/PromoBuildSettings.h"
#include "Space_Atlas/promotion/VLNewsManager.h"
#include "Space_Atlas/tasks/DataDecompressor.h"
#include "VelmoraRate/DispatchStrategy.h"
#include "VelmoraRate/JSHandler.h"
#include "VelmoraRate/RateShowRule.h"
#include "VelmoraRate/TimeSource.h"
#include "VelmoraRate/UserActionsAnalyticsManager.h"
#include "VelmoraRate/VersionSource.h"
#include "platform/UserDefaults.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestDataSigning.h"
#include "support/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The address is filled in last, so a percent sequence inside it is not taken for a placeholder.
// Width and height are fixed at 500 by 300, unlike the built-in page's 760 by 361, which lets a
// test tell whose size it got.
QByteArray feedXml(qint64 version, const QString& url)
{
    return QString("<?xml version=\"1.0\"?><rate><version>%1</version><majorVersion>1</majorVersion>"
                   "<url>%2</url><width>500</width><height>300</height><data>x</data></rate>")
        .arg(version)
        .arg(url)
        .toUtf8();
}

// A downloader over a table of addresses, counting the reads.
struct DownloaderFixture {
    // Declared first because the defaults file lives in it: members are built in this order and
    // destroyed in reverse, so the folder outlasts the defaults.
    QTemporaryDir folder;
    platform::UserDefaults defaults { folder.filePath("defaults.json") };
    // An address that is not in this table is answered with no data, the same as a failed read.
    QHash<QString, QByteArray> served;
    QStringList reads;
    // Seconds, moved only by the tests. The downloader reads it through a callback, so a change
    // takes effect on one that already exists.
    qint64 now = 1'700'000'000;
    const QString feed = "https://download.example/promo/rate/rt-info.xml";
    const QString content = "https://download.example/promo/rate/rt-2.pack";

    // Two of the callbacks hold this fixture by pointer, so it must outlive each downloader made
    // here. Several can be made in one test: they share the defaults and the application folder,
    // which is how a second one knows the version that the first one installed.
    HTMLDownloader downloader()
    {
        return HTMLDownloader(
            RateUniversalHTMLLoaderImp::settingsFor("rt", QUrl(feed), folder.filePath("app")), defaults,
            [this](const QUrl& url, std::function<void(std::optional<QByteArray>)> answer) {
                // Noted before answering, so a read that finds nothing counts too. The answer is
                // given inside the call, which lets a test look at the result right after
                // refresh().
                reads.append(url.toString());
                answer(served.contains(url.toString()) ? std::optional<QByteArray>(served[url.toString()])
                                                       : std::nullopt);
            },
            [](const QByteArray& data) {
                // The test key takes the place of the application's own, so archives signed by
                // page() open here and those signed with another key do not.
                return DataDecompressor::decompressSignedData(data, testsupport::testSigningPublicKey());
            },
            [this] { return now; });
    }
    // The rule is signed on its own and then signed again as part of the archive. Unpacking takes
    // off only the outer layer, so the installed rate.cer is still packed and is decoded when the
    // rule is evaluated. The image sits in a subfolder to prove that folders in the archive are
    // kept.
    QByteArray page(const QByteArray& html)
    {
        return testsupport::signedPackedForTests(testsupport::zipArchiveOf({ { "rate.html", html },
            { "rate.cer", testsupport::signedPackedForTests("function shouldDisplay() { return true; }") },
            { "img/star.svg", "<svg/>" } }));
    }
};

} // namespace

// A rule can only say yes by returning something true. A false value, an exception, a script that
// never ends and a script without the function all count as "do not show", so a broken rule costs
// the user nothing.
TEST(RatePagesTest, RulesEncodedWithTheCodecsTestKey)
{
    QTemporaryDir folder;
    UserActionsAnalyticsManager logs(folder.filePath("Usage"), std::make_shared<RealTimeSource>(),
        std::make_shared<RealDispatchStrategy>(), std::make_shared<VersionSourceImp>());
    const RateDataDecompressorImp codec(testsupport::testSigningPublicKey());
    const RealTimeSource clock;
    struct Case {
        const char* what;
        QByteArray rule;
        bool show;
    };
    // The first rule takes two parameters and the others take none: JavaScript ignores surplus
    // arguments, so both forms can be called alike.
    const Case table[] = {
        { "true", "function shouldDisplay(logs, now) { return true; }", true },
        { "zero", "function shouldDisplay() { return 0; }", false },
        { "throw", "function shouldDisplay() { throw new Error('no'); }", false },
        { "endless loop", "function shouldDisplay() { for (;;) {} }", false },
        { "no function", "var shouldShow = true;", false },
    };
    for (const Case& c : table) {
        const QString path = folder.filePath("rate.cer");
        QFile file(path);
        // The path is used again for each case; truncating keeps the tail of a longer rule from
        // staying behind a shorter one, which would spoil the signed data.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(testsupport::signedPackedForTests(c.rule));
        // Closing writes out the buffered bytes; evaluate() opens the file by its path and would
        // otherwise find it short.
        file.close();
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(RateShowRule::evaluate(path, codec, logs, JSHandler(), clock), c.show) << c.what;
        // This bound matters for the endless loop: the engine has to interrupt the script, and a
        // rule that merely returned false very late would still fail here.
        EXPECT_LT(timer.elapsed(), 5000) << c.what;
    }
    // The application's own key refuses what the test key signed.
    const QString path = folder.filePath("rate.cer");
    EXPECT_FALSE(RateShowRule::evaluate(path, RateDataDecompressorImp(), logs, JSHandler(), clock));
}

// Nothing has been downloaded in this fixture, so buildContentData() lays out the built-in page
// and its companion rule. That rule is then run against made-up logs to pin down when it says yes.
TEST(RatePagesTest, TheShippedRuleAsksLittleOfTheUser)
{
    // The application's own page brings the application's own rule beside it.
    DownloaderFixture f;
    HTMLDownloader downloader = f.downloader();
    const std::optional<HTMLDownloader::Content> content = downloader.buildContentData();
    ASSERT_TRUE(content);
    QFile ruleFile(QFileInfo(content->htmlPath).dir().filePath("rate.cer"));
    ASSERT_TRUE(ruleFile.open(QIODevice::ReadOnly));
    const QByteArray packed = ruleFile.readAll();
    // Signed: the test key does not open it, the application's decoder does.
    EXPECT_FALSE(RateDataDecompressorImp(testsupport::testSigningPublicKey()).decompress(packed));
    // The packed bytes are decoded once and the plain script is passed to JSHandler directly, so
    // the table below tests the rule's logic and not its file handling.
    const std::optional<QByteArray> rule = RateDataDecompressorImp().decompress(packed);
    ASSERT_TRUE(rule);

    const double day = 86400;
    const double now = 1'700'000'000;
    const QString version = "2.1.0";
    const auto record = [](double time, const QString& build) {
        return QVariantMap { { "timeStamp", time }, { "version", build } };
    };
    struct Case {
        const char* what;
        int successes;
        // Without a value the launch log gets no "first" entry at all, which is different from a
        // start at time zero.
        std::optional<double> firstStart;
        QStringList shownInVersions;
        bool show;
        // A removal through the review sheet is reported by the command and by the sheet.
        int reportsPerRemoval = 1;
    };
    // Read together, the rows expect three conditions to hold at once: three removals, a first
    // start at least seven days back, and no showing yet in the current version. Exactly seven
    // days is enough and six is not; a missing first start counts as not enough.
    const Case table[] = {
        { "third success, a month in", 3, now - 30 * day, {}, true },
        { "second success", 2, now - 30 * day, {}, false },
        { "six days after the first start", 3, now - 6 * day, {}, false },
        { "seven days after", 5, now - 7 * day, {}, true },
        { "no start logged", 3, std::nullopt, {}, false },
        { "shown in this version", 9, now - 30 * day, { "2.0.0", version }, false },
        { "shown in an older version only", 9, now - 30 * day, { "2.0.0" }, true },
        { "second removal through the sheet", 2, now - 30 * day, {}, false, 2 },
        { "third removal through the sheet", 3, now - 30 * day, {}, true, 2 },
    };
    for (const Case& c : table) {
        QVariantList removals;
        // Counts down so that the log runs from oldest to newest. Three successes give removals at
        // now - 1200, now - 600 and now; a second report of the same removal follows 0.05 seconds
        // later.
        for (int i = c.successes - 1; i >= 0; --i) {
            for (int report = 0; report < c.reportsPerRemoval; ++report) {
                removals << QVariantMap { { "success", true }, { "containsPL", false },
                    { "containsRegularFiles", true }, { "timeStamp", now - i * 600 + report * 0.05 },
                    { "version", version } };
            }
        }
        // The counts cover reports, not removals. Two removals through the sheet give four
        // reports, so successCount is 4 although the expected answer is no: a rule that trusted
        // this number would say yes too early and fail that row.
        const QVariantMap remove { { "actions", removals }, { "count", removals.size() },
            { "successCount", removals.size() }, { "limit", 100 } };
        QVariantMap launch { { "actions", QVariantList() }, { "count", 0 }, { "limit", 100 } };
        if (c.firstStart)
            launch["first"] = record(*c.firstStart, "1.0.0");
        QVariantMap rate;
        // The "rt" entry exists only once the page has been shown, so the rows without showings
        // also cover a rule that finds no such key.
        if (!c.shownInVersions.isEmpty()) {
            QVariantList shows;
            for (const QString& build : c.shownInVersions)
                shows << record(now - 10 * day, build);
            rate["rt"] = QVariantMap { { "actions", shows }, { "count", shows.size() },
                { "first", shows.first() }, { "limit", 100 } };
        }
        const QVariantMap logs { { "remove", remove }, { "launch", launch },
            { "recovery", QVariantMap { { "actions", QVariantList() }, { "count", 0 }, { "limit", 100 } } },
            { "rate", rate } };
        EXPECT_EQ(JSHandler().shouldDisplay(*rule, { logs, now }), c.show) << c.what;
    }
}

// Version 0 is the folder of the built-in page. It is written out from the resources, and writing
// it again must win over whatever the folder already holds.
TEST(RatePagesTest, TheApplicationsOwnPageUntilAVersionIsInPlace)
{
    DownloaderFixture f;
    HTMLDownloader downloader = f.downloader();
    const std::optional<HTMLDownloader::Content> content = downloader.buildContentData();
    ASSERT_TRUE(content);
    EXPECT_TRUE(QFileInfo(content->htmlPath).isFile());
    EXPECT_TRUE(content->htmlPath.endsWith("/Rate_rt_v0/rate.html"));
    EXPECT_EQ(content->contentSize, QSize(760, 361));

    // A copy that an older build left is replaced by this build's page.
    const auto readAll = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Overwrites the installed page with other text, so the comparison below can only hold if the
    // second buildContentData() really copies the page again.
    QFile stale(content->htmlPath);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.write("<html>an older build's page</html>");
    stale.close();
    ASSERT_TRUE(downloader.buildContentData());
    EXPECT_EQ(readAll(content->htmlPath), readAll(":/rate/rate.html"));
}

// Two separate limits are at work: the feed is read at most once in 86400 seconds, and the content
// is read only when the feed names a version newer than the installed one.
TEST(RatePagesTest, FeedAtMostOnceADayAndNewerVersionsOnly)
{
    DownloaderFixture f;
    f.served[f.feed] = feedXml(2, f.content);
    f.served[f.content] = f.page("<p>version two</p>");
    HTMLDownloader downloader = f.downloader();
    downloader.refresh();
    // The feed has to come first, because the content address is taken from it.
    EXPECT_EQ(f.reads, QStringList({ f.feed, f.content }));
    ASSERT_EQ(downloader.installedVersion(), 2);
    const auto content = downloader.buildContentData();
    EXPECT_TRUE(content->htmlPath.endsWith("/Rate_rt_v2/rate.html"));
    // The size comes from the feed's width and height, no longer from the built-in settings.
    EXPECT_EQ(content->contentSize, QSize(500, 300));
    EXPECT_TRUE(QFile::exists(QFileInfo(content->htmlPath).dir().filePath("rate.cer")));
    EXPECT_TRUE(QFile::exists(QFileInfo(content->htmlPath).dir().filePath("img/star.svg")));

    // One second short of a day: nothing is read and the count stays at two. The next second makes
    // it exactly 86400, which is enough, so the limit itself belongs to the permitted side.
    f.now += 86399;
    downloader.refresh();
    EXPECT_EQ(f.reads.size(), 2);
    f.now += 1;
    downloader.refresh(); // the same version: the content is not read again
    EXPECT_EQ(f.reads, QStringList({ f.feed, f.content, f.feed }));

    // A new downloader that has never refreshed: the loader must find version 2 from the stored
    // state. Page and rule have to come from one folder, or a new page could be judged by an old
    // rule.
    RateUniversalHTMLLoaderImp loader("rt", "rt", std::make_unique<HTMLDownloader>(f.downloader()));
    EXPECT_EQ(QFileInfo(*loader.pathToJS()).fileName(), "rate.cer");
    EXPECT_EQ(QFileInfo(*loader.pathToJS()).dir(), QFileInfo(*loader.pathToHTML()).dir());
}

// Version 2 is installed properly first, then each case offers a version 3 with one thing wrong.
// The old version has to stay both recorded and usable.
TEST(RatePagesTest, BadContentLeavesTheOldContent)
{
    DownloaderFixture f;
    f.served[f.feed] = feedXml(2, f.content);
    f.served[f.content] = f.page("<p>two</p>");
    f.downloader().refresh();
    ASSERT_EQ(f.downloader().installedVersion(), 2);
    const QString three = "https://download.example/promo/rate/rt-3.pack";
    struct Case {
        const char* what;
        QByteArray feed;
        QByteArray content;
    };
    // The first six rows spoil the content while the feed is good; the last four spoil the address
    // or the feed and bring content that would install, so only the feed can be the reason for
    // refusing.
    const Case table[] = {
        { "not signed", feedXml(3, three), testsupport::zipArchiveOf({ { "rate.html", "x" } }) },
        { "signed by another key", feedXml(3, three),
            DataCompressor::compressAndSignData(
                testsupport::zipArchiveOf({ { "rate.html", "x" } }), QByteArray(32, 'k'))
                .value() },
        { "not a zip", feedXml(3, three), testsupport::signedPackedForTests("not a zip") },
        { "leaves its folder", feedXml(3, three),
            testsupport::signedPackedForTests(
                testsupport::zipArchiveOf({ { "rate.html", "x" }, { "../evil.html", "x" } })) },
        { "absolute entry", feedXml(3, three),
            testsupport::signedPackedForTests(
                testsupport::zipArchiveOf({ { "rate.html", "x" }, { "/tmp/evil.html", "x" } })) },
        { "no page", feedXml(3, three),
            testsupport::signedPackedForTests(testsupport::zipArchiveOf({ { "other.html", "x" } })) },
        { "another host", feedXml(3, "https://elsewhere.example/rt-3.pack"), f.page("x") },
        { "plain http", feedXml(3, "http://download.example/promo/rate/rt-3.pack"), f.page("x") },
        { "a declaration", "<!DOCTYPE rate [<!ENTITY e \"x\">]>" + feedXml(3, three), f.page("x") },
        { "another root", "<news><version>3</version><url>" + three.toUtf8() + "</url></news>", f.page("x") },
    };
    for (const Case& c : table) {
        // Without moving on a day the feed would not be read again, and each case would pass
        // without its data ever being looked at.
        f.now += 86400;
        f.served[f.feed] = c.feed;
        f.served[three] = c.content;
        // The refused addresses are served as well. If the downloader did ask for them it would
        // get good content and install it, so a failure to find data cannot hide a missing address
        // check.
        f.served["https://elsewhere.example/rt-3.pack"] = c.content;
        f.served["http://download.example/promo/rate/rt-3.pack"] = c.content;
        HTMLDownloader downloader = f.downloader();
        downloader.refresh();
        EXPECT_EQ(downloader.installedVersion(), 2) << c.what;
        EXPECT_TRUE(downloader.buildContentData()->htmlPath.endsWith("/Rate_rt_v2/rate.html")) << c.what;
    }
    EXPECT_FALSE(QFile::exists(f.folder.filePath("evil.html")));
    EXPECT_FALSE(QDir(f.folder.filePath("app")).exists("Rate_rt_v3"));
    // Hidden entries are asked for too, because a leftover working folder whose name starts with a
    // dot would not be listed otherwise.
    EXPECT_TRUE(QDir(f.folder.filePath("app"))
                    .entryList(QStringList("*incoming*"), QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
}

// These values tie the loader to its stored state: with another key or folder prefix an installed
// version would no longer be found, and observers listen for the exact notification names.
TEST(RatePagesTest, FeedAddressAndLoaderSettings)
{
    const QUrl feed = RateManagerFactoryImp::feedUrlFor("in");
    if (PromoBuildSettings::downloadServerBase().isEmpty()) {
        EXPECT_TRUE(feed.isEmpty()) << "a build without a download host has no feed";
    } else {
        EXPECT_EQ(feed.scheme(), "https");
        EXPECT_TRUE(feed.path().endsWith("/rate/in-info.xml")) << feed.toString().toStdString();
    }
    const HTMLDownloaderInitData settings = RateUniversalHTMLLoaderImp::settingsFor("in", feed, "/cache");
    EXPECT_EQ(settings.keysPrefix, "PROMO_MANAGER:gearloftin");
    EXPECT_EQ(settings.folderPrefix, "Rate_in_v");
    EXPECT_EQ(settings.secondsBetweenUpdate, 86400);
    EXPECT_EQ(settings.embeddedSize, QSize(760, 361));
    EXPECT_EQ(settings.embeddedPage, ":/rate/rate.html");
    EXPECT_EQ(settings.embeddedCompanions, QStringList { ":/rate/rate.cer" });
    // Without a store page the own page has no "Rate" link.
    const auto linkIn = [](const QString& page) {
        QFile file(page);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("app://action_rt_rate");
    };
    EXPECT_TRUE(linkIn(settings.embeddedPage));
    // The last argument says whether there is a store page. False selects another embedded page,
    // one without the link.
    EXPECT_FALSE(linkIn(RateUniversalHTMLLoaderImp::settingsFor("in", feed, "/cache", false).embeddedPage));
    EXPECT_EQ(settings.fileNameToLoad, "rate.html");
    EXPECT_EQ(settings.rootTag, "rate");
    EXPECT_EQ(settings.htmlChangedNotificationName, "RateUniversalHTMLLoaderImp.htmlChangedNotificationName");
    EXPECT_EQ(settings.majorVersionUpdatedNotificationName,
        "RateUniversalHTMLLoaderImp.majorVersionUpdatedNotificationName");
}

// Checks the two limits of the fetcher: which addresses it will read and how many bytes it
// accepts. The second constructor argument permits plain http to the loopback server.
TEST(RatePagesTest, TheFetcherOverALoopbackServer)
{
    const QByteArray body = feedXml(1, "http://127.0.0.1/x");
    testsupport::LoopbackHttpServer server(body);
    ASSERT_TRUE(server.isListening());
    const QUrl url = server.url("/rate/rt-info.xml");
    // Two layers tell three states apart: an empty outer value means the callback has not run, an
    // empty inner one means it ran without data, and otherwise the bytes are there.
    std::optional<std::optional<QByteArray>> strict;
    RatePageFetcher(1024).fetch(url, [&](std::optional<QByteArray> bytes) { strict = bytes; });
    // Checked without waiting for the event loop, so the refusal has to arrive before fetch()
    // returns.
    ASSERT_TRUE(strict);
    EXPECT_FALSE(*strict);

    std::optional<std::optional<QByteArray>> answer;
    std::optional<std::optional<QByteArray>> capped;
    RatePageFetcher fetcher(1024, true);
    fetcher.fetch(url, [&](std::optional<QByteArray> bytes) { answer = bytes; });
    // The body is longer than 16 bytes and shorter than 1024, so the same answer is refused here
    // and accepted above. Going over the limit gives no data at all, not a shortened body.
    RatePageFetcher small(16, true);
    small.fetch(url, [&](std::optional<QByteArray> bytes) { capped = bytes; });
    testsupport::LoopbackHttpServer::waitFor([&] { return answer && capped; });
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ(**answer, body);
    EXPECT_EQ(HTMLDownloader::parseFeed(**answer, "rate")->version, 1);
    ASSERT_TRUE(capped);
    EXPECT_FALSE(*capped);
}

TEST(RatePagesTest, TheNewsFeedIsReadThroughTheSameFetcher)
{
    testsupport::LoopbackHttpServer server(testsupport::signedPackedForTests(
        "<news autoshow=\"1\"><item id=\"4\"><title>Hello</title><text>t</text></item></news>"));
    ASSERT_TRUE(server.isListening());
    auto fetcher = std::make_shared<RatePageFetcher>(NewsFeed::maxBytes, true);
    VLNewsManager news("group", server.url("/news3Pro.xml"), 1, QString(), true);
    // Downloader and unpacker have to be in place before refresh(), which uses the one to read the
    // feed and the other to open it with the test key.
    news.setDownloader(fetcher);
    news.setUnpacker([](const QByteArray& data) {
        return DataDecompressor::decompressSignedData(data, testsupport::testSigningPublicKey());
    });
    bool done = false;
    news.refresh([&] { done = true; });
    testsupport::LoopbackHttpServer::waitFor([&] { return done; });
    ASSERT_TRUE(news.feed());
    EXPECT_EQ(news.feed()->items.value(0).title, "Hello");
    EXPECT_TRUE(news.hasFreshNews());

    // Without the loopback allowance only https is read: the feed stays unread.
    VLNewsManager strict("group", server.url("/news3Pro.xml"), 1, QString(), true);
    strict.setDownloader(std::make_shared<RatePageFetcher>(NewsFeed::maxBytes));
    strict.refresh();
    EXPECT_FALSE(strict.feed());
}
