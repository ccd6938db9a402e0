/*
 * Pins down when observable booleans announce a change, in which order, and who keeps whom alive.
 * Simple flags act as sources, and the inversed, compound, connectable and block kinds listen to
 * them and react. Recorders write into one shared log, so the order of calls and the value read
 * are compared together. Observables hold their listeners weakly while derived observables own
 * their sources, so a test must keep a listener in a variable for as long as it should be called.
 */
#include "foundation/CompoundConnectableObservableBoolean.h"
#include "foundation/CompoundObservableBoolean.h"
#include "foundation/InversedObservableBoolean.h"
#include "foundation/ObservableBooleanOperators.h"
#include "foundation/ObservableBooleanWithBlock.h"
#include "foundation/SimpleObservableBoolean.h"

#include <QObject>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records each call as "name=value-it-read".
class Recorder : public ObservableBooleanListener {
public:
    // The log is kept by reference and must outlive the recorder. The fixture's log does, as the
    // recorders are local to the tests.
    Recorder(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    void observableBooleanValueChanged(ObservableBoolean& observable) override
    {
        // Reads the value at the time of the call, which in a nested change may be newer than the
        // one that started the announcement.
        m_log.push_back(m_name + (observable.value() ? "=1" : "=0"));
        if (onCall)
            onCall();
    }
    // Runs after the entry is logged, so a test can change the flag or drop listeners in the
    // middle of an announcement. It may stay empty.
    std::function<void()> onCall;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// A listener that is also a QObject, registered by plain pointer and not through a shared_ptr.
class QtRecorder : public QObject, public ObservableBooleanListener {
public:
    int calls = 0;
    void observableBooleanValueChanged(ObservableBoolean&) override { ++calls; }
};

using Log = std::vector<std::string>;

class ObservableBooleanTest : public ::testing::Test {
protected:
    Log log;
    // The returned pointer is the only owner, so dropping it ends the listener even while it is
    // registered.
    std::shared_ptr<Recorder> recorder(const std::string& name)
    {
        return std::make_shared<Recorder>(name, log);
    }
};

TEST_F(ObservableBooleanTest, AnnouncesOnlyRealChangesNewestListenerFirst)
{
    SimpleObservableBoolean flag(false);
    auto a = recorder("A"), b = recorder("B"), c = recorder("C");
    flag.addWithListener(a);
    flag.addWithListener(b);
    flag.addWithListener(c);

    // The flag is already false, so setting false again must stay silent.
    flag.setValue(false);
    EXPECT_TRUE(log.empty());
    flag.setValue(true);
    EXPECT_EQ(log, (Log { "C=1", "B=1", "A=1" }));
}

TEST_F(ObservableBooleanTest, TwiceRegisteredListenerIsCalledTwiceAndRemovedAtOnce)
{
    SimpleObservableBoolean flag(false);
    auto a = recorder("A"), stranger = recorder("X");
    flag.addWithListener(a);
    flag.addWithListener(a);
    flag.setValue(true);
    EXPECT_EQ(log, (Log { "A=1", "A=1" }));

    // Removing a listener that was never added does nothing. Removing A once drops both of its
    // registrations, so the log stays at two entries.
    flag.removeWithListener(stranger.get());
    flag.removeWithListener(a.get());
    flag.setValue(false);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ObservableBooleanTest, DeadListenersAreSkippedAlsoWhenTheyDieMidAnnouncement)
{
    SimpleObservableBoolean flag(false);
    auto a = recorder("A"), b = recorder("B"), c = recorder("C");
    flag.addWithListener(a);
    flag.addWithListener(b);
    flag.addWithListener(c);
    // C was added last and is called first. It drops the only owner of B, which must then be
    // skipped in the pass already under way.
    c->onCall = [&] { b.reset(); };
    flag.setValue(true);
    EXPECT_EQ(log, (Log { "C=1", "A=1" }));

    a.reset();
    flag.setValue(false);
    EXPECT_EQ(log, (Log { "C=1", "A=1", "C=0" }));
}

TEST_F(ObservableBooleanTest, NestedChangesAnnounceAtOnceAndLaterListenersReadTheNewestValue)
{
    SimpleObservableBoolean flag(false);
    auto a = recorder("A"), b = recorder("B");
    flag.addWithListener(a);
    flag.addWithListener(b);
    // Trace: B logs 1 and sets the flag to false, which starts a second pass where B and A both
    // log 0. Then the first pass resumes and A logs 0 again, as it reads the current value.
    b->onCall = [&] {
        if (flag.value())
            flag.setValue(false);
    };
    flag.setValue(true);
    // B turns it back off: the nested pass runs before A hears of the first change.
    EXPECT_EQ(log, (Log { "B=1", "B=0", "A=0", "A=0" }));
}

TEST_F(ObservableBooleanTest, QObjectListenersAreHeldWeaklyToo)
{
    SimpleObservableBoolean flag(false);
    auto* gone = new QtRecorder;
    QtRecorder kept;
    flag.addWithListener(gone);
    flag.addWithListener(&kept);
    // The listener is destroyed while still registered. The next announcement must pass over it
    // and reach the other one.
    delete gone;
    flag.setValue(true);
    EXPECT_EQ(kept.calls, 1);
}

TEST_F(ObservableBooleanTest, InversedFollowsItsSourceAndAnnouncesOnce)
{
    auto source = std::make_shared<SimpleObservableBoolean>(false);
    auto inversed = InversedObservableBoolean::create(source);
    auto a = recorder("A");
    inversed->addWithListener(a);
    // The inverse is right from creation, before its source has announced anything.
    EXPECT_TRUE(inversed->value());
    source->setValue(true);
    EXPECT_FALSE(inversed->value());
    EXPECT_EQ(log, (Log { "A=0" }));
}

TEST_F(ObservableBooleanTest, CompoundRecomputesFromItsSources)
{
    auto a = std::make_shared<SimpleObservableBoolean>(true);
    auto b = std::make_shared<SimpleObservableBoolean>(false);
    auto both = andObservableBoolean(a, b);
    auto listener = recorder("L");
    both->addWithListener(listener);
    EXPECT_FALSE(both->value());

    // a is already true, so this makes both sides true and the result changes. Setting a to true
    // again changes nothing and adds no entry.
    b->setValue(true);
    EXPECT_EQ(log, (Log { "L=1" }));
    a->setValue(true);
    EXPECT_EQ(log.size(), 1u);

    // A value written from outside lasts until a source announces again.
    both->setValue(false);
    EXPECT_EQ(log, (Log { "L=1", "L=0" }));
    // Turning a off gives false, which the result already is. Turning it on again recomputes true
    // and replaces the value written by hand.
    a->setValue(false);
    a->setValue(true);
    EXPECT_TRUE(both->value());

    // The first source has no other owner, so the compound keeps it alive. b is true at this point
    // and feeds both compounds.
    auto either = orObservableBoolean(std::make_shared<SimpleObservableBoolean>(false), b);
    EXPECT_TRUE(either->value());
    b->setValue(false);
    EXPECT_FALSE(either->value());
}

TEST_F(ObservableBooleanTest, NotIsNotifiedTwiceAndAnnouncesOnce)
{
    auto source = std::make_shared<SimpleObservableBoolean>(false);
    auto negation = notObservableBoolean(source);
    auto listener = recorder("L");
    negation->addWithListener(listener);
    EXPECT_TRUE(negation->value());
    source->setValue(true);
    EXPECT_FALSE(negation->value());
    // The negation's value changes once, so its listener hears of it once.
    EXPECT_EQ(log, (Log { "L=0" }));
}

TEST_F(ObservableBooleanTest, ConnectableFollowsTheFirstSourceUntilASecondIsAttached)
{
    auto first = std::make_shared<SimpleObservableBoolean>(false);
    auto connectable
        = CompoundConnectableObservableBoolean::create(first, [](bool x, bool y) { return x && y; });
    auto listener = recorder("L");
    connectable->addWithListener(listener);

    // With no second source the function is not what decides: the result is simply the first
    // source's value.
    first->setValue(true);
    EXPECT_TRUE(connectable->value());
    EXPECT_EQ(log, (Log { "L=1" }));

    auto second = std::make_shared<SimpleObservableBoolean>(false);
    // Attaching recomputes at once: true and false gives false, and the listener is told without
    // any source having changed.
    connectable->setObservable2(second);
    EXPECT_FALSE(connectable->value());
    EXPECT_EQ(log, (Log { "L=1", "L=0" }));

    // After the same source is attached again, one change of it must still give one announcement.
    connectable->setObservable2(second);
    log.clear();
    second->setValue(true);
    EXPECT_TRUE(connectable->value());
    EXPECT_EQ(log, (Log { "L=1" }));
}

TEST_F(ObservableBooleanTest, BlockRunsOnlyForItsOwnSourceAndNotAtCreation)
{
    auto source = std::make_shared<SimpleObservableBoolean>(true);
    std::vector<bool> values;
    // The source is already true, but creation alone must not run the block.
    auto withBlock = ObservableBooleanWithBlock::create(source, [&](bool value) { values.push_back(value); });
    EXPECT_TRUE(values.empty());

    SimpleObservableBoolean other(true);
    // Calls the listener method by hand with a different observable, which the block must ignore.
    withBlock->observableBooleanValueChanged(other);
    EXPECT_TRUE(values.empty());

    source->setValue(false);
    EXPECT_EQ(values, std::vector<bool> { false });
}

TEST_F(ObservableBooleanTest, DerivedObservablesKeepSourcesAliveAndStopFollowingWhenDropped)
{
    std::weak_ptr<SimpleObservableBoolean> watch;
    auto source = std::make_shared<SimpleObservableBoolean>(false);
    watch = source;
    // The only strong reference moves into the inversed observable. If that held its source
    // weakly, the watch would have expired by the next line.
    auto inversed = InversedObservableBoolean::create(std::move(source));
    EXPECT_FALSE(watch.expired());

    int calls = 0;
    auto withBlock = ObservableBooleanWithBlock::create(watch.lock(), [&](bool) { ++calls; });
    // Takes ownership in the test, so the source outlives both derived observables and can still
    // be changed after they are gone.
    auto kept = watch.lock();
    inversed.reset();
    withBlock.reset();
    kept->setValue(true);
    // The block must not run for a change made after its observable was dropped.
    EXPECT_EQ(calls, 0);
}

} // namespace
