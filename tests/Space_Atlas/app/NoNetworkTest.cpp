#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/RatePageFetcher.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/SpaceAtlasProgram.h"
#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/promotion/PromoBuildSettings.h"
#include "Space_Atlas/promotion/PromotionCover.h"
#include "foundation/NetworkAccess.h"
#include "support/LoopbackHttpServer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// What a run of the program does that could reach a server, from start to quit: the program's
// own start (the shared services, the analytics centre, the rate manager and its page loader,
// the main window, the news set up, the application delegate's launch), then the news and the
// tools catalogue shown, three removals reported over the window. Exits 0 when no request was
// started.
[[noreturn]] void runTheProgramsServices(bool readFeeds)
{
    SpaceAtlasProgram program({ .readFeeds = readFeeds });
    if (!program.start(*qApp, LaunchArguments::read({})))
        std::exit(2);
    QWidget& window = program.window();
    SharedServices& services = SharedServices::shared();
    services.rate().onDidFinishLaunch();
    PromotionCover::shared().onGoodMomentToAutoShowNews();
    PromotionCover::shared().showNewsWindow();
    GearloftDialogWC::sharedController().pleaseShowWindow();
    for (int removal = 0; removal < 3; ++removal)
        services.rate().onRemoveCompleted(true, false, true, &window, true);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    program.quit();
    std::exit(NetworkAccess::requestCount() == 0 ? 0 : 1);
}

} // namespace

TEST(NoNetworkTest, TheCounterSeesEveryRequest)
{
    testsupport::LoopbackHttpServer server("x");
    ASSERT_TRUE(server.isListening());
    const int before = NetworkAccess::requestCount();
    bool answered = false;
    RatePageFetcher fetcher(16, true);
    fetcher.fetch(server.url("/feed.xml"), [&](std::optional<QByteArray>) { answered = true; });
    testsupport::LoopbackHttpServer::waitFor([&] { return answered; });
    EXPECT_EQ(NetworkAccess::requestCount(), before + 1);
}

TEST(NoNetworkTest, ADefaultBuildContactsNoHost)
{
    // Each run in a fresh process: the shared services are made once per process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The build's feed switch off: no reader is made, whatever the host.
    EXPECT_EXIT(runTheProgramsServices(false), ::testing::ExitedWithCode(0), "");
    // The switch on but no download host (the default): every feed has no address.
    if (PromoBuildSettings::downloadServerBase().isEmpty()) {
        EXPECT_EXIT(runTheProgramsServices(true), ::testing::ExitedWithCode(0), "");
    }
}
