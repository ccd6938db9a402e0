/*
 * Drives the rate feature from a removal or a clicked link to the page on screen. RateManager logs
 * what happened, lets the page's rule decide, and has the presenter show the page as a sheet over
 * the main window. The decision finishes through the event loop, so the tests spin it with
 * waitUntil, while the showing runs on a fake scheduler they advance by hand. The factory
 * remembers the loaders it makes, which lets a test attach pages and rules after the manager has
 * been created.
 */
#include "RateLogsTestSupport.h"

#include "VLCocoaPackage/Tabs.h"
#include "VelmoraRate/LoadersContainer.h"
#include "VelmoraRate/RateHTMLPresenterImp.h"
#include "VelmoraRate/RateLocale.h"
#include "VelmoraRate/RateManager.h"
#include "VelmoraRate/RateManagerFactory.h"
#include "VelmoraRate/RatePageBrowser.h"
#include "VelmoraRate/RateWindowController.h"
#include "support/FakeScheduler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// A new loader has neither page nor rule; tests set the paths on it later.
struct PageLoader : RateUniversalHTMLLoader {
    QString type;
    std::optional<QString> page;
    std::optional<QString> script;
    std::optional<QString> pathToHTML() const override { return page; }
    QSize htmlSize() const override { return QSize(400, 200); }
    std::optional<QString> pathToJS() const override { return script; }
    QString typeIdentifier() const override { return type; }
};

// Hands the bytes back unchanged, so the rules in these tests can be written as plain script.
struct PlainDecompressor : RateDataDecompressor {
    std::optional<QByteArray> decompress(const QByteArray& data) const override { return data; }
};

struct TestFactory : RateManagerFactory {
    QString folder;
    QWidget* window = nullptr;
    QHash<QString, std::shared_ptr<PageLoader>> made;
    int makeCount = 0;

    std::shared_ptr<RateUniversalHTMLLoader> makeLoader(const QString& identifier) override
    {
        ++makeCount;
        auto loader = std::make_shared<PageLoader>();
        loader->type = identifier;
        // The same shared object goes to the caller and into the table, so a path set through the
        // table is seen by whoever holds the loader.
        made[identifier] = loader;
        return loader;
    }
    WindowIdentifier initialWindowIdentifier() const override { return WindowIdentifier::rate; }
    // Preloading the rate page puts "rt" into the table during SetUp, and giveRule relies on that
    // entry.
    QList<WindowIdentifier> preloadedWindowIdentifiers() const override { return { WindowIdentifier::rate }; }
    std::shared_ptr<RateDataDecompressor> decompressor() const override
    {
        return std::make_shared<PlainDecompressor>();
    }
    QString privateAnalyticsDirectory() const override { return folder + "/Usage"; }
    QWidget* mainWindow() const override { return window; }
};

// The folder must already exist. The path is returned so that it can be assigned straight to a
// loader.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

// Events are processed during the wait, since results may need the main thread's event loop. After
// ten seconds it returns without a failure of its own, and the caller's next check reports the
// missing result.
void waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Members are destroyed in reverse order, so the manager and the presenter go before the
// scheduler, the page controller and the window they were given. Keep that order when adding
// fields.
struct RateManagerTest : ::testing::Test {
    QTemporaryDir folder;
    QWidget mainWindow;
    FakeScheduler scheduler;
    QList<QUrl> opened;
    // Links meant for outside programs are collected here instead of being opened.
    RateWindowController pages { [this](const QUrl& url) { opened.append(url); } };
    std::shared_ptr<TestFactory> factory = std::make_shared<TestFactory>();
    std::shared_ptr<RateHTMLPresenterImp> presenter;
    std::shared_ptr<RateManager> manager;

    void SetUp() override
    {
        mainWindow.resize(800, 500);
        mainWindow.show();
        factory->folder = folder.path();
        factory->window = &mainWindow;
        presenter = std::make_shared<RateHTMLPresenterImp>([this] { return &mainWindow; }, scheduler, pages);
        RateManager::Parts parts;
        parts.presenter = presenter;
        // The manager gets the same scheduler as the presenter, so advancing it moves both.
        parts.scheduler = &scheduler;
        manager = RateManager::create(factory, std::move(parts));
    }
    void TearDown() override
    {
        // The sheet goes first, then any decision still running is waited for, so that it does not
        // end after the fixture's members are gone.
        if (pages.window())
            pages.window()->hide();
        waitUntil([this] { return !manager->isBusy(); });
    }
    // Gives the page a file with the given body in a folder of its own.
    void givePage(const QString& type, const QByteArray& body)
    {
        QDir(folder.path()).mkpath(type);
        // The loader has to come from the manager, which then keeps the very object that the table
        // holds; one made directly by the factory would be unknown to it. The type must be a known
        // identifier, as the conversion is dereferenced unchecked.
        if (!factory->made.contains(type))
            manager->loaderForWindow(*WindowIdentifiers::fromRawValue(type));
        factory->made[type]->page = writeFile(folder.filePath(type + "/rate.html"), body);
    }
    // The rule is written into the folder that givePage("rt") creates, so that call has to come
    // first.
    void giveRule(const QByteArray& rule)
    {
        factory->made["rt"]->script = writeFile(folder.filePath("rt/rate.cer"), rule);
    }
    // A key without a log falls through the empty values to 0, so "never logged" can be compared
    // like any count.
    qint64 logged(const QString& key)
    {
        return manager->analyticsManager()
            .rateActions()
            .allDictionaries()
            .value(key)
            .toMap()
            .value("count")
            .toLongLong();
    }
    // Showing takes two steps: the zero-delay work loads the page, and the sheet becomes visible
    // only after the delay.
    void runSheet()
    {
        scheduler.advance(0);
        scheduler.advance(RateHTMLPresenterImp::sheetDelayMilliseconds);
    }
};


TEST(LoadersContainerTest, OneLoaderPerPageMadeOnce)
{
    auto factory = std::make_shared<TestFactory>();
    LoadersContainer loaders(factory);
    loaders.preloadLoaders({ "rt" });
    // Two lookups after the preload return the same loader, and the factory was still asked just
    // once.
    EXPECT_EQ(loaders.loaderFor("rt"), loaders.loaderFor("rt"));
    EXPECT_EQ(factory->makeCount, 1);
    // An empty preload makes nothing, so the second loader comes from the lookup of "in".
    loaders.preloadLoaders({});
    loaders.loaderFor("in");
    EXPECT_EQ(factory->makeCount, 2);
    // Identifiers are matched with their case.
    EXPECT_EQ(WindowIdentifiers::fromRawValue("RT"), std::nullopt);
}

TEST_F(RateManagerTest, ARemovalThatMayNotShowOrHasNoRuleIsOnlyLogged)
{
    EXPECT_EQ(factory->makeCount, 1); // the initial page, preloaded
    givePage("rt", "<p>rate</p>");
    // The last argument is the permission to show. It is given here, so only the missing rule
    // stops the page.
    manager->onRemoveCompleted(true, false, true, &mainWindow, true); // no rule yet
    EXPECT_FALSE(manager->isBusy());
    giveRule("function shouldDisplay() { return true; }");
    // The opposite case: the rule would say yes, but showing is not permitted. It is also the
    // failed removal, which leaves successCount at 1 of 2.
    manager->onRemoveCompleted(false, false, true, &mainWindow, false);
    EXPECT_FALSE(manager->isBusy());
    const QVariantMap removals = manager->analyticsManager().removeDictionary();
    EXPECT_EQ(removals["count"], 2);
    EXPECT_EQ(removals["successCount"], 1);
    EXPECT_EQ(scheduler.pendingCount(), 0u);

    // Launches are not merged; two calls give a count of 2.
    manager->onDidFinishLaunch();
    manager->onDidFinishLaunch();
    manager->onRecoveryUsed();
    EXPECT_EQ(manager->analyticsManager().launchActions().dictionary()["count"], 2);
    EXPECT_EQ(manager->analyticsManager().recoveryActions().dictionary()["count"], 1);
}

TEST_F(RateManagerTest, TheRuleSeesTheRemovalAndThePageShowsOverTheMainWindowASecondLater)
{
    givePage("rt", "<p>Would you rate us?</p>");
    // The rule needs the current removal in the logs, so the removal has to be logged before the
    // rule is asked. In the other order the count would be 0 and no page would come.
    giveRule("function shouldDisplay(logs) { return logs.remove.count >= 1 && logs.remove.first.success; }");
    // No parent is passed, so the presenter has to fall back to the main window from its own
    // provider.
    manager->onRemoveCompleted(true, false, true, nullptr, true);
    // A second removal while the first is being decided asks nothing.
    manager->onRemoveCompleted(true, false, true, nullptr, true);
    // The parent is set as soon as the page is accepted, before the window is visible, and the
    // show is already logged at that point.
    waitUntil([this] { return presenter->sheetParent() != nullptr; });
    ASSERT_EQ(presenter->sheetParent(), &mainWindow);
    EXPECT_EQ(logged("rt"), 1);
    scheduler.advance(0);
    EXPECT_TRUE(pages.browser()->toPlainText().contains("Would you rate us?"));
    // One millisecond short of the delay the sheet is still hidden; the next step reaches it
    // exactly.
    scheduler.advance(RateHTMLPresenterImp::sheetDelayMilliseconds - 1);
    EXPECT_FALSE(pages.window()->isVisible());
    scheduler.advance(1);
    EXPECT_TRUE(pages.window()->isVisible());
    EXPECT_EQ(Tabs::vl_topSheet(&mainWindow), pages.window());
    EXPECT_EQ(pages.window()->size(), QSize(400, 200));
    // The page's words are drawn: dark pixels on the light page.
    const QImage shot = pages.window()->grab().toImage();
    int dark = 0;
    // A pixel counts as dark when its gray value is below 100 of 255. The threshold of 50 pixels
    // is low, so the check does not hang on one font.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
    // The second removal neither asked nor showed: one show is logged.
    EXPECT_EQ(manager->analyticsManager().removeDictionary()["count"], 2);
    EXPECT_EQ(logged("rt"), 1);
}

TEST_F(RateManagerTest, ARuleThatSaysNoShowsNothing)
{
    givePage("rt", "<p>rate</p>");
    giveRule("function shouldDisplay() { return 0; }");
    manager->onRemoveCompleted(true, false, true, &mainWindow, true);
    // Nothing will appear, so the wait is for the end of the decision and not for a sheet.
    waitUntil([this] { return !manager->isBusy(); });
    EXPECT_EQ(presenter->sheetParent(), nullptr);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(logged("rt"), 0);
}

TEST_F(RateManagerTest, PageActionsFollowTheTableWithTheirCaseKept)
{
    // QUrl turns a host into lower case, and the action stands in the host's place. It has to be
    // taken from the link's text for "likeFour" to survive, which the two log checks below tell
    // apart.
    givePage("in", "<p><a href=\"app://action_in_likeFour\">Like it</a></p>");
    givePage("rt_four", "<p>four</p>");
    // The presenter is called directly, so no rule is asked and no removal is needed.
    ASSERT_TRUE(presenter->showHTML(manager->loaderForWindow(WindowIdentifier::likeDislike), &mainWindow));
    runSheet();
    ASSERT_TRUE(pages.window()->isVisible());
    // The person clicks the link.
    QTextCursor link = pages.browser()->document()->find("Like it");
    ASSERT_FALSE(link.isNull());
    // The found cursor stands at the end of the match, so its rectangle lies at the right edge of
    // the words. Moving 8 pixels left puts the click on the link.
    QTest::mouseClick(pages.browser()->viewport(), Qt::LeftButton, {},
        pages.browser()->cursorRect(link).center() - QPoint(8, 0));
    EXPECT_EQ(logged("in-action_in_likeFour"), 1);
    EXPECT_EQ(logged("in-action_in_likefour"), 0);
    // The follow-up page goes through the same two scheduled steps as the first.
    runSheet();
    EXPECT_TRUE(pages.browser()->toPlainText().contains("four"));
    EXPECT_EQ(presenter->sheetParent(), &mainWindow);
    // The follow-up page's appearance is not a show.
    EXPECT_EQ(logged("rt_four"), 0);

    int contacted = 0;
    manager->setContactUsPresenter([&] { ++contacted; });
    // Every action is logged under page and action, even for the unknown page "xx", but just one
    // row may reach the contact presenter.
    const struct {
        const char* page;
        const char* action;
    } actions[] = { { "cm", "action_cm_contactus" }, { "rt", "close" }, { "cm", "action_cm_close" },
        { "xx", "close" } };
    for (const auto& a : actions) {
        auto loader = std::make_shared<PageLoader>();
        loader->type = a.page;
        manager->onPageAction(a.action, loader);
        EXPECT_EQ(logged(QString(a.page) + "-" + a.action), 1) << a.page << a.action;
    }
    EXPECT_EQ(contacted, 1);
}

TEST_F(RateManagerTest, NoPageWhileASheetOrAModalDialogIsOpen)
{
    givePage("rt", "<p>rate</p>");
    giveRule("function shouldDisplay() { return true; }");
    QDialog sheet(&mainWindow, Qt::Sheet);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();
    manager->onRemoveCompleted(true, false, true, &mainWindow, true);
    waitUntil([this] { return !manager->isBusy(); });
    EXPECT_EQ(presenter->sheetParent(), nullptr);
    // A page that was refused is not logged as a show, although the rule said yes.
    EXPECT_EQ(logged("rt"), 0);
    // Once it is closed, a later removal may offer the page.
    sheet.hide();
    manager->onRemoveCompleted(true, false, true, &mainWindow, true);
    waitUntil([this] { return presenter->sheetParent() != nullptr; });
    EXPECT_EQ(logged("rt"), 1);
}

TEST_F(RateManagerTest, TheRateLinkOpensTheStorePageAfterClosing)
{
    int storeOpened = 0;
    manager->setStorePageOpener([&] { ++storeOpened; });
    // Only the exact action of its own page opens the store: "action_rt_Rate" differs in case, and
    // "action_in_rate" belongs to a page without such a link. Rows that open nothing are still
    // logged.
    const struct {
        const char* page;
        const char* action;
        int opens;
    } actions[] = { { "rt", "action_rt_close", 0 }, { "rt", "action_rt_remindLater", 0 },
        { "rt", "action_rt_rate", 1 }, { "rt_four", "action_rt_four_rate", 1 }, { "rt", "action_rt_Rate", 0 },
        { "in", "action_in_rate", 0 } };
    for (const auto& a : actions) {
        storeOpened = 0;
        auto loader = std::make_shared<PageLoader>();
        loader->type = a.page;
        manager->onPageAction(a.action, loader);
        EXPECT_EQ(storeOpened, a.opens) << a.page << a.action;
        EXPECT_EQ(logged(QString(a.page) + "-" + a.action), 1) << a.page << a.action;
    }
    // Without an opener (no store page) the link only closes the page.
    manager->setStorePageOpener({});
    auto loader = std::make_shared<PageLoader>();
    loader->type = "rt";
    manager->onPageAction("action_rt_rate", loader);
    // One entry comes from the table above and one from the call without an opener.
    EXPECT_EQ(logged("rt-action_rt_rate"), 2);
}

TEST_F(RateManagerTest, PresenterRefusesWithoutAPageOrAParent)
{
    auto loader = std::make_shared<PageLoader>();
    loader->type = "rt";
    EXPECT_FALSE(presenter->showHTML(loader, &mainWindow));
    // Now a path is set, but no file stands there; this is refused like the missing path before
    // it.
    loader->page = folder.filePath("missing.html");
    EXPECT_FALSE(presenter->showHTML(loader, &mainWindow));
    EXPECT_EQ(presenter->sheetParent(), nullptr);
    // This presenter finds no main window and gets no parent, while the page itself now exists, so
    // the parent alone decides.
    RateHTMLPresenterImp orphan([] { return nullptr; }, scheduler, pages);
    loader->page = writeFile(folder.filePath("page.html"), "x");
    EXPECT_FALSE(orphan.showHTML(loader, nullptr));
    // A refusal leaves no timed work behind.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(RateManagerTest, LinksOfAPage)
{
    givePage("rt", "<p>rate <img src=\"../outside.png\"></p>");
    writeFile(folder.filePath("rt/other.html"), "<p>other page</p>");
    writeFile(folder.filePath("elsewhere.html"), "<p>elsewhere</p>");
    pages.setLoader(factory->made["rt"]);
    // Web and mail links are passed to the opener; the script and ftp links are dropped without a
    // trace.
    pages.decidePolicyForLink("https://store.example/review");
    pages.decidePolicyForLink("mailto:support@example.com");
    pages.decidePolicyForLink("javascript:alert(1)");
    pages.decidePolicyForLink("ftp://example.com/x");
    EXPECT_EQ(
        opened, QList<QUrl>({ QUrl("https://store.example/review"), QUrl("mailto:support@example.com") }));
    // A local page is followed only inside the folder of the page being shown. elsewhere.html lies
    // one level above "rt" and is ignored, while rt/other.html loads.
    pages.decidePolicyForLink(QUrl::fromLocalFile(folder.filePath("elsewhere.html")).toString());
    EXPECT_FALSE(pages.browser()->toPlainText().contains("elsewhere"));
    pages.decidePolicyForLink(QUrl::fromLocalFile(folder.filePath("rt/other.html")).toString());
    EXPECT_TRUE(pages.browser()->toPlainText().contains("other page"));
    // Resources keep to the same folder, and relative names are resolved against it.
    EXPECT_FALSE(
        pages.browser()->loadResource(QTextDocument::ImageResource, QUrl("../outside.png")).isValid());
    EXPECT_TRUE(pages.browser()->loadResource(QTextDocument::HtmlResource, QUrl("other.html")).isValid());

    // The controller holds its loader weakly, so it must cope with one that is gone; it then shows
    // the fallback text.
    pages.setLoader(std::weak_ptr<RateUniversalHTMLLoader>());
    EXPECT_TRUE(pages.browser()->toPlainText().contains("Oops. Something broken..."));
}

TEST(RateLocaleTest, LanguageAndRegionThenLanguage)
{
    // An identifier with a region is tried in full and then by language alone; one without a
    // region gives a single entry.
    EXPECT_EQ(RateLocale::identifiersToBeIteratedByHTMLDownloader({ "en-US", "de" }),
        QStringList({ "en_US", "en", "de" }));
    // The script part is dropped, so zh-Hant-TW becomes zh_TW and zh. "C" and the empty name give
    // nothing, and duplicates are kept in order.
    EXPECT_EQ(RateLocale::identifiersToBeIteratedByHTMLDownloader({ "zh-Hant-TW", "es-419", "C", "", "de", "de" }),
        QStringList({ "zh_TW", "zh", "es_419", "es", "de", "de" }));
}

} // namespace
