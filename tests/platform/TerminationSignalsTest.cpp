#include "platform/TerminationSignals.h"

#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <vector>

#include <unistd.h>

using platform::TerminationSignals;

namespace {

// SIGINT, SIGTERM and SIGHUP, sent to the process from another thread as `kill` would, each
// come to the main thread as one call; the handlers found before are back afterwards.
TEST(TerminationSignalsTest, EachSignalComesToTheMainThreadAsOneCall)
{
    struct sigaction before { };
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
    std::vector<int> received;
    bool onMainThread = true;
    {
        TerminationSignals termination([&](int signal) {
            received.push_back(signal);
            onMainThread = onMainThread && QThread::currentThread() == qApp->thread();
        });
        ASSERT_TRUE(termination.isInstalled());
        TerminationSignals second([](int) {});
        EXPECT_FALSE(second.isInstalled()) << "one object at a time";
        for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
            std::thread([signal] { ::kill(::getpid(), signal); }).join();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty() && received.back() == signal; }, 5000))
                << signal;
        }
        // Sent before the event loop looks: waiting in the pipe, and heard when it does.
        ::raise(SIGTERM);
        ::raise(SIGTERM);
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 5; }, 5000));
    }
    EXPECT_EQ(received, (std::vector<int> { SIGINT, SIGTERM, SIGHUP, SIGTERM, SIGTERM }));
    EXPECT_TRUE(onMainThread);
    struct sigaction after { };
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    // A new object after the first has gone takes the signals again.
    TerminationSignals again([](int) {});
    EXPECT_TRUE(again.isInstalled());
}

} // namespace
