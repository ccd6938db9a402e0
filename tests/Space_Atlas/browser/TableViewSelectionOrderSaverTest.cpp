/*
 * Feeds a series of row selections to the saver and compares the order it returns after each.
 * Newly added rows go in front of those kept from before, and kept rows hold their relative order.
 * The saver remembers the previous order between calls, so the steps of a case depend on their
 * sequence until reset() clears it.
 */
#include "Space_Atlas/browser/TableViewSelectionOrderSaver.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>

namespace {

QSet<int> rows(std::initializer_list<int> list)
{
    return QSet<int>(list.begin(), list.end());
}

// One call to the saver: the rows selected and the order expected back.
struct Step {
    QSet<int> selection;
    QList<int> order;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

} // namespace

TEST(TableViewSelectionOrderSaverTest, OrderFollowsThePicks)
{
    // Rows added together start with the one farthest from the earlier selection: from 5, growing
    // to 9 puts 9, 8, 7, 6 before 5, and growing to 2 puts 2, 3, 4 before it. With nothing
    // selected earlier they are in ascending order.
    const std::vector<Case> cases {
        { "range grown downward by shift-click",
            { { rows({ 5 }), { 5 } }, { rows({ 5, 6, 7, 8, 9 }), { 9, 8, 7, 6, 5 } } } },
        { "range grown upward by shift-click",
            { { rows({ 5 }), { 5 } }, { rows({ 2, 3, 4, 5 }), { 2, 3, 4, 5 } } } },
        { "three at once into an empty saver", { { rows({ 7, 3, 5 }), { 3, 5, 7 } } } },
        { "same selection again",
            { { rows({ 1 }), { 1 } }, { rows({ 1, 4 }), { 4, 1 } }, { rows({ 1, 4 }), { 4, 1 } } } },
        { "deselecting one keeps the others' order",
            { { rows({ 2 }), { 2 } }, { rows({ 2, 8 }), { 8, 2 } }, { rows({ 2, 8, 5 }), { 5, 8, 2 } },
                { rows({ 2, 5 }), { 5, 2 } } } },
        { "one added with others removed goes first",
            { { rows({ 1, 2 }), { 1, 2 } }, { rows({ 2, 9 }), { 9, 2 } } } },
        { "empty selection", { { rows({ 4 }), { 4 } }, { rows({}), {} } } },
    };
    for (const Case& c : cases) {
        // Each case gets a new saver, as the order left by one case would change the next.
        TableViewSelectionOrderSaver saver;
        for (const Step& step : c.steps)
            EXPECT_EQ(saver.updateWithSelectedRowIndexes(step.selection), step.order) << c.name;
    }
}

TEST(TableViewSelectionOrderSaverTest, AfterResetTheWholeSelectionCountsAsAdded)
{
    TableViewSelectionOrderSaver saver;
    saver.updateWithSelectedRowIndexes(rows({ 6 }));
    saver.updateWithSelectedRowIndexes(rows({ 6, 2 }));
    saver.reset();
    EXPECT_TRUE(saver.indexesForPreview().isEmpty());
    // With the history gone both rows are new at once, so they come in ascending order.
    EXPECT_EQ(saver.updateWithSelectedRowIndexes(rows({ 6, 2 })), QList<int>({ 2, 6 }));
}
