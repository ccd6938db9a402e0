/*
 * Checks the addresses the program hands to the browser and to its feed readers, and what happens
 * when no program takes a link or a support e-mail. The link tests compare tables of expected
 * strings with what the link classes compose; both sides start from the build settings, so the
 * tests hold with and without a download host. The browser and mail tests pass in lambdas as
 * launchers and a scripted alert as the dialog, then look at the alert's texts and the clipboard.
 * Loaded promotion settings last for the whole process, so the check of their unloaded state runs
 * in a process of its own.
 */
#include "Space_Atlas/promotion/BrowserLink.h"
#include "Space_Atlas/promotion/MailLink.h"
#include "Space_Atlas/promotion/ObjcLinkManager.h"
#include "Space_Atlas/promotion/PromoBuildSettings.h"
#include "Space_Atlas/promotion/PromoLink.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "Space_Atlas/promotion/VCGLink.h"
#include "VLCommonCocoaControls/AnsweringAlert.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Both constants are filled in during static initialisation, so siteBase() and
// downloadServerBase() must work without anything that main sets up.
const QString kSite = PromoBuildSettings::siteBase();
// Without a download host (the default build) this is a bare path, and no feed has an address.
const QString kPro = PromoBuildSettings::downloadServerBase() + "/pro-support/v3/space-atlas-pro/";

} // namespace

TEST(VCGLinkTest, EveryCaseIsTheSiteBaseFollowedByItsPath)
{
    // The number is the raw link value that callers pass as a plain int. Links 2 and 8 lead to a
    // place inside a page, so they end in a fragment and carry no query.
    const std::pair<int, QString> table[] = {
        { 0, "?utm_source=VCG_4&utm_medium=from_app" },
        { 1, "/how-to/clear-purgeable-space-on-mac?utm_source=VCG_4&utm_medium=from_app" },
        { 2, "/help/volume-cartographer#full_disk_access" },
        { 4, "/help/volume-cartographer?utm_source=VCG_4&utm_medium=from_app" },
        { 5, "/downloads?utm_source=VCG_4&utm_medium=from_app" },
        { 7, "/space-atlas?utm_source=VCG_4&utm_medium=from_app" },
        { 8, "/help/volume-cartographer#uninstall_space_atlas" },
    };
    for (const auto& [raw, path] : table) {
        EXPECT_EQ(ObjcLinkManager::strForLinkType(raw), kSite + path) << raw;
        EXPECT_EQ(ObjcLinkManager::urlForLinkType(raw), QUrl(kSite + path)) << raw;
    }
    // Without this the comparisons above would also hold for an empty base, as kSite stands on
    // both sides.
    EXPECT_TRUE(kSite.startsWith("https://"));
    // The home link's query follows the host directly.
    EXPECT_EQ(ObjcLinkManager::urlForLinkType(0).path(), QString());
    EXPECT_EQ(ObjcLinkManager::urlForLinkType(0).query(), "utm_source=VCG_4&utm_medium=from_app");
    // The part after the hash must arrive as the fragment, not encoded into the path.
    EXPECT_EQ(ObjcLinkManager::urlForLinkType(2).query(), QString());
    EXPECT_EQ(ObjcLinkManager::urlForLinkType(2).fragment(), "full_disk_access");
}

TEST(VCGLinkTest, RawValuesOutsideTheTableHaveNoLink)
{
    // -1 and 9 lie just outside the range 0 to 8, while 3 and 6 are gaps inside it, so a range
    // check alone could not tell valid numbers.
    for (int raw : { -1, 3, 6, 9 })
        EXPECT_FALSE(VCGLink::fromRawValue(raw).has_value()) << raw;
    // An unknown number gives an empty QUrl here, not an empty optional as fromRawValue() does.
    EXPECT_TRUE(ObjcLinkManager::urlForLinkType(3).isEmpty());
    // Seven cases end at raw value 8, so a raw value is no index into allCases().
    EXPECT_EQ(VCGLink::allCases().size(), 7);
    EXPECT_EQ(VCGLink::allCases().last().rawValue(), 8);
}

TEST(VCGLinkTest, ReportsListEveryLinkInOrder)
{
    // The text has no newline at its end; one would give an eighth, empty part.
    const QStringList lines = VCGLink::allLinksText().split('\n');
    ASSERT_EQ(lines.size(), 7);
    // Index and raw value agree here because the first gap is at 3. In rising order index 3 holds
    // link 4.
    EXPECT_EQ(lines[1], ObjcLinkManager::strForLinkType(1));
    const QString report = VCGLink::allLinksReport();
    EXPECT_TRUE(
        report.startsWith("LINK: " + ObjcLinkManager::strForLinkType(0) + "\nDESCRIPTION: Left Menu"));
    EXPECT_EQ(report.split("\n\n").size(), 7);
    EXPECT_TRUE(report.endsWith("DESCRIPTION: About Window -> press 'How to Uninstall' btn"));
}

TEST(PromoLinkTest, FileNamesByTypeAndSubId)
{
    struct Case {
        PromoLinkType type;
        std::optional<QString> subId;
        QString name;
    };
    // The sub-ID goes before the extension after an underscore, as in news3Pro_ab1.xml. The tools
    // feed has one name for all resellers and ignores it.
    const Case table[] = {
        { PromoLinkType::tools, std::nullopt, "tools.xml" },
        { PromoLinkType::tools, QString("ab1"), "tools.xml" },
        { PromoLinkType::news, std::nullopt, "news3Pro.xml" },
        { PromoLinkType::news, QString("ab1"), "news3Pro_ab1.xml" },
        { PromoLinkType::suiteNews, std::nullopt, "QBnews3Pro.xml" },
        { PromoLinkType::suiteNews, QString("ab1"), "QBnews3Pro_ab1.xml" },
    };
    for (const Case& c : table) {
        const PromoLink link(c.type, PromoLinkSource::pro, c.subId);
        EXPECT_EQ(link.fileName(), c.name);
        // The expected side goes through parseUrl() as well, so without a download host two empty
        // optionals are compared.
        EXPECT_EQ(link.url(), VCGLink::parseUrl(kPro + c.name));
    }
    // The source picks the directory: space-atlas for the site, space-atlas-pro for pro. The
    // string is composed even when there is no host and url() gives nothing.
    EXPECT_EQ(PromoLink(PromoLinkType::tools, PromoLinkSource::site, std::nullopt).urlString(),
        PromoBuildSettings::downloadServerBase() + "/pro-support/v3/space-atlas/tools.xml");
    // The sub-ID goes in unescaped, so one that breaks the address gives no URL.
    EXPECT_FALSE(PromoLink(PromoLinkType::news, PromoLinkSource::pro, QString("a b")).url().has_value());
}

TEST(PromoLinkTest, NewsFeedOutsideTheSuiteUsesThePlainFeed)
{
    const auto link = PromoLink::getNewsLink();
    if (PromoBuildSettings::downloadServerBase().isEmpty()) {
        EXPECT_FALSE(link.has_value()) << "no download host: no feed address";
        return;
    }
    ASSERT_TRUE(link.has_value());
    // Comparing the start accepts news3Pro.xml as well as a name with a sub-ID, but not the
    // suite's feed, whose name begins with QB.
    EXPECT_TRUE(link->toString().startsWith(kPro + "news3Pro"));
}

TEST(PromoSettingsTest, EmptyBeforeLoadingThenFilled)
{
    // A fresh process, so that no earlier test has loaded the values.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process reports through its exit code, because a failed EXPECT inside it would not
    // reach the parent: 0 means both flags were true. getInstance() is what fills the settings, so
    // the reads must stay on either side of it.
    EXPECT_EXIT(
        {
            const bool emptyBefore = !PromoSettings::getServerPromoDirectory()
                && !PromoSettings::getNewsXMLWebURL()
                && PromoSettings::getLinkToAppPageInAppStore().isEmpty();
            PromoManager::getInstance();
            const bool filledAfter = PromoSettings::getServerPromoDirectory() == VCGLink::parseUrl(kPro)
                && !PromoSettings::getLinkToAppPageInAppStore().isEmpty();
            std::exit(emptyBefore && filledAfter ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PromoSettingsTest, LoadedValues)
{
    // Loading here directly keeps this test independent of whether another one has created the
    // manager.
    PromoSettings::LoadSpaceAtlasData();
    EXPECT_EQ(PromoSettings::getGearloftXMLWebURL(), VCGLink::parseUrl(kPro + "tools.xml"));
    if (PromoBuildSettings::downloadServerBase().isEmpty()) {
        EXPECT_FALSE(PromoSettings::getServerPromoDirectory());
        EXPECT_FALSE(PromoSettings::getGearloftXMLWebURL());
        EXPECT_FALSE(PromoSettings::getNewsXMLWebURL());
    } else {
        // The equality above would also hold for two empty values; with a host there must be a
        // real address.
        EXPECT_TRUE(PromoSettings::getGearloftXMLWebURL());
    }
    EXPECT_EQ(PromoSettings::getMoreProductsLink(), ObjcLinkManager::urlForLinkType(5));
    EXPECT_EQ(PromoSettings::getTwinfoldExpertProductURLonVelmora(), ObjcLinkManager::urlForLinkType(7));
    EXPECT_EQ(PromoSettings::getRateTheAppLink(), QUrl(PromoBuildSettings::storePageAddress()));
    EXPECT_EQ(PromoSettings::getRateTheAppButtonName(), "Rate the App");
}

namespace {

// Stands in for the browser. QDesktopServices finds the slot by its name at run time, so the class
// needs Q_OBJECT, and renaming open() would break the test without a compile error. The moc file
// is included below because the class is defined in a .cpp file.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST(PromoManagerLinksTest, OpenHelpUrlOpensTheHelpPage)
{
    UrlRecorder recorder;
    // The handler takes https links for the whole process, so it is removed before the checks,
    // where ASSERT_EQ may leave the function. The slot runs inside openHelpURL(), so no event loop
    // is needed before reading the list.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    PromoManager::openHelpURL();
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0], ObjcLinkManager::urlForLinkType(4));
}

#include "LinksTest.moc"

TEST(PromoLinksTest, ListsEveryFeedWithAndWithoutTheResellerSubId)
{
    const PromoLinks links;
    EXPECT_EQ(links.treeDescription(), "Space Atlas Promo links");
    const auto items = links.treeSubitems();
    // Three feed types from two sources, with and without the sub-ID: 3 x 2 x 2 = 12.
    ASSERT_EQ(items.size(), 12u);
    // The pointer is borrowed from items, which must outlive it.
    const auto* last = dynamic_cast<const PromoLink*>(items.back().get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->urlString(), kPro + "QBnews3Pro_" + PromoBuildSettings::resellerSubId() + ".xml");
    // Without a download host no feed has an address.
    const QString toolsLink = PromoBuildSettings::downloadServerBase().isEmpty() ? QString("No link provided")
                                                                                 : kPro + "tools.xml";
    EXPECT_TRUE(links.fullDescription().contains("URL: " + toolsLink));
}

TEST(VCGLinkTest, DescribesItselfAsALink)
{
    const VCGLink help(VCGLink::helpPage);
    EXPECT_EQ(help.fullDescription(),
        "URL: " + help.urlString() + "\nDescription: Menu -> Volume Cartographer Help");
}

TEST(BrowserLinkTest, WithoutABrowserTheAlertGivesTheAddress)
{
    const QUrl help("https://www.example.com/help");
    struct Case {
        bool browserStarts;
        int response;
        std::size_t alerts;
        bool copied;
    };
    // The first button just closes the alert, the second copies the address. In the first row the
    // response plays no part, as no alert is shown.
    const Case cases[] = {
        { true, VLAlert::firstButtonReturn, 0, false },
        { false, VLAlert::firstButtonReturn, 1, false },
        { false, VLAlert::firstButtonReturn + 1, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.browserStarts ? "browser" : c.copied ? "copy" : "ok");
        // The clipboard is shared by the rows and by other tests, so text left from before could
        // pass for a copy made here.
        QGuiApplication::clipboard()->clear();
        auto script = std::make_shared<AnsweringAlert::Script>();
        script->response = c.response;
        QList<QUrl> asked;
        BrowserLink::open(
            help,
            [&](const QUrl& url) {
                asked << url;
                return c.browserStarts;
            },
            AnsweringAlert::factory(script));
        // The launcher is asked once, with no second try after a failure.
        EXPECT_EQ(asked, QList<QUrl> { help });
        ASSERT_EQ(script->shown.size(), c.alerts);
        if (c.alerts) {
            EXPECT_EQ(script->shown[0]->messageText(), BrowserLink::noBrowserMessage());
            EXPECT_TRUE(script->shown[0]->informativeText().contains(help.toString()));
        }
        // Comparing two bools also proves that nothing was copied in the other rows.
        EXPECT_EQ(QGuiApplication::clipboard()->text() == help.toString(), c.copied);
    }
}

// Without a mail program the support e-mail is not lost: the alert shows the address and the
// text, and its second button copies them.
TEST(MailLinkTest, WithoutAMailProgramTheAlertShowsTheTextToCopy)
{
    const SupportEmail email { QStringLiteral("help@example.com"), QStringLiteral("Space Atlas"),
        QStringLiteral("The text the user typed.") };
    struct Case {
        bool xdgEmail;
        bool mailto;
        int response;
        std::size_t alerts;
        bool copied;
    };
    // The rows follow the order of the attempts: xdg-email, then mailto, then the alert with
    // either of its buttons.
    const Case cases[] = {
        { true, false, VLAlert::firstButtonReturn, 0, false },
        { false, true, VLAlert::firstButtonReturn, 0, false },
        { false, false, VLAlert::firstButtonReturn, 1, false },
        { false, false, VLAlert::firstButtonReturn + 1, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alerts ? (c.copied ? "copy" : "ok") : (c.xdgEmail ? "xdg-email" : "mailto"));
        QGuiApplication::clipboard()->clear();
        auto script = std::make_shared<AnsweringAlert::Script>();
        script->response = c.response;
        int tries = 0;
        MailLink::compose(
            email,
            [&](const SupportEmail& handed) {
                EXPECT_EQ(handed, email);
                ++tries;
                return c.xdgEmail;
            },
            [&](const SupportEmail&) {
                ++tries;
                return c.mailto;
            },
            AnsweringAlert::factory(script));
        // Success with xdg-email ends the attempts at 1, which also proves that it goes first: in
        // the first row mailto would fail and make the count 2. In the other rows both are tried.
        EXPECT_EQ(tries, c.xdgEmail ? 1 : 2);
        ASSERT_EQ(script->shown.size(), c.alerts);
        if (c.alerts) {
            EXPECT_EQ(script->shown[0]->messageText(), MailLink::noMailProgramMessage());
            EXPECT_TRUE(script->shown[0]->informativeText().contains(email.recipient));
            EXPECT_TRUE(script->shown[0]->informativeText().contains(email.body));
        }
        EXPECT_EQ(QGuiApplication::clipboard()->text() == MailLink::clipboardText(email), c.copied);
        // The comparison above takes its expected text from clipboardText() itself, so this makes
        // sure the user's words are really in it.
        if (c.copied)
            EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(email.body));
    }
}
