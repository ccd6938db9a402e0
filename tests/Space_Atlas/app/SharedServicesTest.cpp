/*
 * These tests fix how the shared services come into being: from installed factories, the analytics
 * before the rate service, once for the whole process, whichever thread asks first. Factories must
 * be installed before the first call of shared(); afterwards they are refused. The second test
 * builds its own instances, leaving the shared one alone, and shows that a missing service is
 * replaced by one that does nothing, so callers need no null check.
 */
#include "Space_Atlas/app/SharedServices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Analytics : SharedServices::AnalyticsService {
    void onLaunchedFromQBP2WithService(int) override { }
};

// Counts launches and keeps the presenter, so a test can tell it from the replacement that does
// neither.
struct Rate : SharedServices::RateService {
    int launches = 0;
    std::function<void()> presenter;
    void setContactUsPresenter(std::function<void()> p) override { presenter = std::move(p); }
    void onDidFinishLaunch() override { ++launches; }
    void onRemoveCompleted(bool, bool, bool, QWidget*, bool) override { }
};

} // namespace

TEST(SharedServicesTest, TheSharedServicesAreCreatedExactlyOnceFromAnyThread)
{
    // Static, so the factories need no captures and nothing dangles once they outlive this test.
    static std::atomic<int> analyticsMade { 0 };
    static std::atomic<int> rateMade { 0 };
    static std::atomic<int> order { 0 };
    static int analyticsPosition = -1;
    static int ratePosition = -1;
    ASSERT_TRUE(SharedServices::installFactories({
        [] {
            ++analyticsMade;
            analyticsPosition = order++;
            return std::make_shared<Analytics>();
        },
        [] {
            ++rateMade;
            ratePosition = order++;
            return std::make_shared<Rate>();
        },
    }));

    // Sized before the threads start: each writes only its own slot and the vector never moves, so
    // no lock is needed.
    std::vector<SharedServices*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &SharedServices::shared(); });
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(analyticsMade, 1);
    EXPECT_EQ(rateMade, 1);
    EXPECT_LT(analyticsPosition, ratePosition); // the analytics centre first
    for (SharedServices* services : seen)
        EXPECT_EQ(services, &SharedServices::shared());
    EXPECT_FALSE(SharedServices::installFactories({})); // too late: already made
}

TEST(SharedServicesTest, AMissingServiceIsOneThatDoesNothing)
{
    // No factory, and a factory that makes nothing: both leave a service that neither
    // runs nor keeps what it is given.
    const SharedServices::Factories none {};
    const SharedServices::Factories empty { [] { return nullptr; }, [] { return nullptr; } };
    for (const SharedServices::Factories* factories : { &none, &empty }) {
        SharedServices services(*factories);
        services.analyticsService().onLaunchedFromQBP2WithService(1);
        int presented = 0;
        // A marker for ownership. The presenter holds a copy, so the count would be 2 if the
        // service kept it.
        const auto kept = std::make_shared<int>();
        services.rate().setContactUsPresenter([&presented, kept] { ++presented; });
        services.rate().onDidFinishLaunch();
        EXPECT_EQ(kept.use_count(), 1) << "the presenter was dropped";
        EXPECT_EQ(presented, 0);
        EXPECT_EQ(dynamic_cast<Rate*>(&services.rate()), nullptr);
    }

    // One missing service leaves the other one real.
    SharedServices half({ nullptr, [] { return std::make_shared<Rate>(); } });
    half.rate().onDidFinishLaunch();
    auto* rate = dynamic_cast<Rate*>(&half.rate());
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->launches, 1);
    EXPECT_EQ(dynamic_cast<Analytics*>(&half.analyticsService()), nullptr);
}
