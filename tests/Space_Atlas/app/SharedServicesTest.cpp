#include "Space_Atlas/app/SharedServices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Analytics : SharedServices::AnalyticsService {
    void onLaunchedFromQBP2WithService(int) override { }
};

struct Rate : SharedServices::RateService {
    int launches = 0;
    std::function<void()> presenter;
    void setContactUsPresenter(std::function<void()> p) override { presenter = std::move(p); }
    void onDidFinishLaunch() override { ++launches; }
};

} // namespace

TEST(SharedServicesTest, TheSharedServicesAreCreatedExactlyOnceFromAnyThread)
{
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

TEST(SharedServicesTest, WithoutFactoriesTheServicesDoNothing)
{
    SharedServices services(SharedServices::Factories {});
    services.analyticsService().onLaunchedFromQBP2WithService(1);
    services.rate().setContactUsPresenter([] {});
    services.rate().onDidFinishLaunch();
}
