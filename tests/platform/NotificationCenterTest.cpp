/*
 * Checks which observers a post reaches, given their name, sender filter and owner. Owners are
 * held weakly, as a shared_ptr or a QObject, and an observer whose owner has died gets no more
 * calls. Delivery happens inside post(), so the tests read their counters straight after it, and
 * observers may be removed or die while it runs.
 */
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Notification;
using platform::NotificationCenter;

namespace {

TEST(NotificationCenterTest, DeliversInRegistrationOrderWithSenderFilter)
{
    NotificationCenter center;
    auto owner = std::make_shared<int>(0);
    // Senders serve only as addresses to compare; their values are not used.
    int senderA = 0, senderB = 0;
    QStringList calls;
    center.addObserver("N", owner, [&](const Notification& n) { calls << "first:" + n.userInfo.value("k").toString(); });
    center.addObserver("N", owner, [&](const Notification&) { calls << "second"; }, &senderA);
    center.addObserver("Other", owner, [&](const Notification&) { calls << "other"; });
    // The first post comes from B, so the observer filtered to A stays silent and only "first:v"
    // is added. The second comes from A without userInfo, which gives "first:" with an empty value
    // and then "second".
    center.post("N", &senderB, {{"k", "v"}});
    center.post("N", &senderA);
    EXPECT_EQ(calls, (QStringList{"first:v", "first:", "second"}));
}

TEST(NotificationCenterTest, RemovalDuringDeliveryIsHonoured)
{
    NotificationCenter center;
    auto owner = std::make_shared<int>(0);
    int later = 0;
    // Declared before the first observer, whose callback captures it by reference: the real token
    // is assigned only by the next registration, before the post.
    NotificationCenter::Token second = 0;
    center.addObserver("N", owner, [&](const Notification&) { center.removeObserver(second); });
    second = center.addObserver("N", owner, [&](const Notification&) { ++later; });
    center.post("N");
    EXPECT_EQ(later, 0);
}

TEST(NotificationCenterTest, ADeadObserverReceivesNothing)
{
    NotificationCenter center;
    int weakCalls = 0, qtCalls = 0;
    auto owner = std::make_shared<int>(0);
    center.addObserver("N", owner, [&](const Notification&) { ++weakCalls; });
    auto* qtOwner = new QObject;
    center.addObserver("N", qtOwner, [&](const Notification&) { ++qtCalls; });
    owner.reset();
    delete qtOwner;
    center.post("N");
    EXPECT_EQ(weakCalls, 0);
    EXPECT_EQ(qtCalls, 0);
}

TEST(NotificationCenterTest, AnObserverDyingMidDeliveryIsSkipped)
{
    NotificationCenter center;
    auto victim = std::make_shared<int>(0);
    auto killer = std::make_shared<int>(0);
    int victimCalls = 0;
    // Registered first and so called first; it drops the only strong reference to the victim
    // before the victim's turn.
    center.addObserver("N", killer, [&](const Notification&) { victim.reset(); });
    center.addObserver("N", std::weak_ptr<void>(victim), [&](const Notification&) { ++victimCalls; });
    center.post("N");
    EXPECT_EQ(victimCalls, 0);
}

TEST(NotificationCenterTest, RemovingByQtOwnerDropsAllItsObservers)
{
    NotificationCenter center;
    QObject owner;
    int calls = 0;
    center.addObserver("A", &owner, [&](const Notification&) { ++calls; });
    center.addObserver("B", &owner, [&](const Notification&) { ++calls; });
    // The owner is still alive, so the silence below comes from this one call, which covers both
    // names.
    center.removeObserver(&owner);
    center.post("A");
    center.post("B");
    EXPECT_EQ(calls, 0);
}

} // namespace
