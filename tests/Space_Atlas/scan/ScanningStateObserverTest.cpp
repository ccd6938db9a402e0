/*
 * Checks an observer that compares the path being scanned with the selected one and derives its
 * state: not scanning, scanning the selected path, or scanning another. Setting either path works
 * the state out anew, and listeners are called only when it really changes. A separate observable
 * flag tells whether a scan runs at all.
 */
#include "Space_Atlas/scan/ScanningStateObserver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using State = ScanningStateObserverState;

// Stores the state as seen during each call, so the list proves both the number and the order of
// notifications.
class RecordingListener : public ScanningStateObserverListener {
public:
    void scanningStateChanged(ScanningStateObserver& observer) override
    {
        states.push_back(observer.state());
    }
    std::vector<State> states;
};

class FlagListener : public ObservableBooleanListener {
public:
    void observableBooleanValueChanged(ObservableBoolean& observable) override
    {
        values.push_back(observable.value());
    }
    std::vector<bool> values;
};

// These shared pointers keep the listeners alive; the observer does not, which lets a test drop
// one by resetting it.
struct ObserverFixture : testing::Test {
    ScanningStateObserver observer;
    std::shared_ptr<RecordingListener> first = std::make_shared<RecordingListener>();
    std::shared_ptr<RecordingListener> second = std::make_shared<RecordingListener>();
    void SetUp() override
    {
        observer.add(first);
        observer.add(second);
    }
};

TEST_F(ObserverFixture, startingAWalkOfTheSelectedRowTellsEachListenerOnce)
{
    observer.setSelectedVolumePath(QByteArrayLiteral("/"));
    // A selection without a scan leaves the state at not scanning, so nobody is told.
    EXPECT_TRUE(first->states.empty());

    observer.setScanningPath(QByteArrayLiteral("/"));

    EXPECT_TRUE(observer.isScanning().value());
    EXPECT_EQ(first->states, std::vector<State> { State::scanningSelectedPath });
    EXPECT_EQ(second->states, std::vector<State> { State::scanningSelectedPath });
}

TEST_F(ObserverFixture, selectingAnotherRowDuringAWalkAndBack)
{
    observer.setSelectedVolumePath(QByteArrayLiteral("/a"));
    observer.setScanningPath(QByteArrayLiteral("/a"));
    observer.setSelectedVolumePath(QByteArrayLiteral("/b"));
    EXPECT_EQ(observer.state(), State::scanningAnotherPath);
    // With nothing selected, a running scan still counts as one of another path, so this step adds
    // no entry to the list.
    observer.setSelectedVolumePath(std::nullopt);
    EXPECT_EQ(observer.state(), State::scanningAnotherPath);
    observer.setSelectedVolumePath(QByteArrayLiteral("/a"));

    EXPECT_EQ(first->states,
        (std::vector<State> {
            State::scanningSelectedPath, State::scanningAnotherPath, State::scanningSelectedPath }));
}

TEST_F(ObserverFixture, clearingTheScanningPathEndsScanningWhateverIsSelected)
{
    auto flag = std::make_shared<FlagListener>();
    observer.isScanning().addWithListener(flag);
    observer.setSelectedVolumePath(QByteArrayLiteral("/b"));
    observer.setScanningPath(QByteArrayLiteral("/a"));
    observer.setScanningPath(std::nullopt);

    EXPECT_FALSE(observer.isScanning().value());
    EXPECT_EQ(observer.state(), State::notScanning);
    EXPECT_EQ(flag->values, (std::vector<bool> { true, false }));
    EXPECT_EQ(first->states, (std::vector<State> { State::scanningAnotherPath, State::notScanning }));
}

TEST_F(ObserverFixture, unchangedStateTellsNobody)
{
    observer.setSelectedVolumePath(QByteArrayLiteral("/a"));
    observer.setSelectedVolumePath(QByteArrayLiteral("/a"));
    observer.setScanningPath(QByteArrayLiteral("/b"));
    observer.setScanningPath(QByteArrayLiteral("/c")); // still another path
    observer.setState(State::scanningAnotherPath);
    // Of the five calls only the first scanning path changes the state, which leaves a single
    // entry.
    EXPECT_EQ(first->states, std::vector<State> { State::scanningAnotherPath });
}

TEST_F(ObserverFixture, goneAndRemovedListenersAreSkipped)
{
    // This listener is destroyed while still registered, and the next change must pass over it.
    // The first one is removed but stays alive, so its empty list can be checked.
    second.reset();
    observer.remove(first.get());
    auto third = std::make_shared<RecordingListener>();
    observer.add(third);
    observer.setScanningPath(QByteArrayLiteral("/a"));
    EXPECT_TRUE(first->states.empty());
    EXPECT_EQ(third->states, std::vector<State> { State::scanningAnotherPath });
}

TEST(ScanningStateObserverState, rawValuesOutsideTheRangeAreNoState)
{
    // The valid raw values end at 2; the neighbours of the range, 3 and -1, give an empty
    // optional.
    EXPECT_EQ(scanningStateFromRawValue(2), State::scanningSelectedPath);
    EXPECT_FALSE(scanningStateFromRawValue(3).has_value());
    EXPECT_FALSE(scanningStateFromRawValue(-1).has_value());
}

} // namespace
