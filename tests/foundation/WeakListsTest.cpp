/*
 * Runs one set of tests over two weak list types, WeakDelegates and VLWeakObjects, which must
 * agree on everything but the order of a pass. Each test fills a list, lets objects die or be
 * removed, walks it with forEach and compares the names seen and the count with what should be
 * left. Expected names are written oldest first, and inPassOrder turns them round for the list
 * that walks newest first. A last, untyped test calls compact and removeAll on VLWeakObjects.
 */
#include "foundation/VLWeakObjects.h"
#include "foundation/WeakDelegates.h"

#include <QObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Named {
    virtual ~Named() = default;
    explicit Named(std::string name)
        : name(std::move(name))
    {
    }
    std::string name;
};

// No shared_ptr owns such an object, so a list can learn of its death only through the QObject
// side.
class NamedObject : public QObject, public Named {
public:
    explicit NamedObject(std::string name)
        : Named(std::move(name))
    {
    }
};

// A visit is not read-only: the pass also drops dead entries, so count() may be lower afterwards.
template <typename List> std::vector<std::string> visit(List& list)
{
    std::vector<std::string> seen;
    list.forEach([&](Named& named) { seen.push_back(named.name); });
    return seen;
}

template <typename List> class WeakListTest : public ::testing::Test {
protected:
    List list;
    // The fixture holds the only strong references, so resetting one of these destroys the object
    // at once.
    std::shared_ptr<Named> a = std::make_shared<Named>("A");
    std::shared_ptr<Named> b = std::make_shared<Named>("B");
    std::shared_ptr<Named> c = std::make_shared<Named>("C");

    void addABC()
    {
        list.add(a);
        list.add(b);
        list.add(c);
    }

    static bool newestFirst() { return std::is_same_v<List, WeakDelegates<Named>>; }
    // For example, { "A", "C" } becomes { "C", "A" } for WeakDelegates and stays as it is for
    // VLWeakObjects.
    static std::vector<std::string> inPassOrder(std::vector<std::string> names)
    {
        if (newestFirst())
            std::reverse(names.begin(), names.end());
        return names;
    }
};

using Lists = ::testing::Types<WeakDelegates<Named>, VLWeakObjects<Named>>;
TYPED_TEST_SUITE(WeakListTest, Lists);

TYPED_TEST(WeakListTest, EmptyListCallsNothing)
{
    EXPECT_TRUE(visit(this->list).empty());
    EXPECT_EQ(this->list.count(), 0u);
}

TYPED_TEST(WeakListTest, PassOrderIsNewestFirstForDelegatesAndOldestFirstForObjects)
{
    this->addABC();
    EXPECT_EQ(visit(this->list), this->inPassOrder({ "A", "B", "C" }));
}

TYPED_TEST(WeakListTest, NeverKeepsItsObjectsAliveAndDropsDeadOnesAtTheNextPass)
{
    this->addABC();
    std::weak_ptr<Named> watch = this->b;
    this->b.reset();
    EXPECT_TRUE(watch.expired());
    // Death alone does not shrink the list: B's entry is still counted until the visit below drops
    // it, which takes the count from 3 to 2.
    EXPECT_EQ(this->list.count(), 3u);
    EXPECT_EQ(visit(this->list), this->inPassOrder({ "A", "C" }));
    EXPECT_EQ(this->list.count(), 2u);
}

TYPED_TEST(WeakListTest, AnObjectAddedTwiceIsCalledTwiceAndOneRemoveTakesBoth)
{
    this->list.add(this->a);
    this->list.add(this->b);
    this->list.add(this->a);
    // These names read the same in both directions, so here the pass order makes no difference.
    EXPECT_EQ(visit(this->list), this->inPassOrder({ "A", "B", "A" }));
    this->list.remove(this->a.get());
    EXPECT_EQ(visit(this->list), std::vector<std::string> { "B" });
}

TYPED_TEST(WeakListTest, RemovingAStrangerOrOnlyDeadEntriesChangesNothing)
{
    this->addABC();
    Named stranger("X");
    this->list.remove(&stranger);
    EXPECT_EQ(this->list.count(), 3u);

    // Taken while A still lives, because get() returns null after the reset. The remove below
    // finds no live match and must leave the three dead entries to the next pass.
    const Named* oldA = this->a.get();
    this->a.reset();
    this->b.reset();
    this->c.reset();
    this->list.remove(oldA);
    EXPECT_EQ(this->list.count(), 3u);
}

TYPED_TEST(WeakListTest, EntriesAddedDuringAPassWaitForTheNextOne)
{
    this->list.add(this->a);
    std::vector<std::string> seen;
    this->list.forEach([&](Named& named) {
        seen.push_back(named.name);
        // The list grows while it is being walked, so the pass must keep its place and still stop
        // before the new entry.
        this->list.add(this->b);
    });
    EXPECT_EQ(seen, std::vector<std::string> { "A" });
    EXPECT_EQ(visit(this->list), this->inPassOrder({ "A", "B" }));
}

TYPED_TEST(WeakListTest, AnObjectDestroyedDuringAPassIsSkippedAndDropped)
{
    this->addABC();
    std::vector<std::string> seen;
    // Whichever of A and C comes first destroys B, which the pass then meets dead.
    this->list.forEach([&](Named& named) {
        seen.push_back(named.name);
        // The second call finds b already null and changes nothing.
        this->b.reset();
    });
    EXPECT_EQ(seen, this->inPassOrder({ "A", "C" }));
    EXPECT_EQ(this->list.count(), 2u);
}

TYPED_TEST(WeakListTest, RemovalDuringAPassStillDropsExactlyTheDeadEntries)
{
    this->addABC();
    auto d = std::make_shared<Named>("D");
    this->list.add(d);
    this->a.reset(); // dead from the start
    std::vector<std::string> seen;
    // The four entries start as A, B, C, D with A dead. Taking out C moves D from position 3 to 2,
    // so a pass that trusted positions noted earlier could drop or skip the wrong entry.
    this->list.forEach([&](Named& named) {
        seen.push_back(named.name);
        if (named.name == "C")
            this->list.remove(this->c.get()); // shifts the positions of the others
    });
    EXPECT_EQ(seen, this->inPassOrder({ "B", "C", "D" }));
    EXPECT_EQ(visit(this->list), this->inPassOrder({ "B", "D" }));
    EXPECT_EQ(this->list.count(), 2u);
}

TYPED_TEST(WeakListTest, QObjectsAreHeldThroughQPointer)
{
    auto* qa = new NamedObject("QA");
    auto qb = std::make_unique<NamedObject>("QB");
    this->list.add(qa);
    this->list.add(qb.get());
    delete qa;
    EXPECT_EQ(visit(this->list), std::vector<std::string> { "QB" });
    EXPECT_EQ(this->list.count(), 1u);
    // A live entry goes at once, with no pass needed before the count falls to 0.
    this->list.remove(qb.get());
    EXPECT_EQ(this->list.count(), 0u);
}

TEST(VLWeakObjectsTest, RemoveAllEmptiesTheListAndCompactKeepsLiveOrder)
{
    VLWeakObjects<Named> list;
    auto a = std::make_shared<Named>("A");
    auto b = std::make_shared<Named>("B");
    auto c = std::make_shared<Named>("C");
    list.add(a);
    list.add(b);
    list.add(c);
    b.reset();
    // Drops dead B without calling back into the remaining objects, and must not reorder A and C.
    list.compact();
    EXPECT_EQ(list.count(), 2u);
    EXPECT_EQ(visit(list), (std::vector<std::string> { "A", "C" }));
    list.removeAll();
    EXPECT_EQ(list.count(), 0u);
}

} // namespace
