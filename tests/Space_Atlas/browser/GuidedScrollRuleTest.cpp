/*
 * Feeds made-up wheel events to a rule that tells whether a scroll runs along its own axis. Events
 * with a scroll phase belong to one gesture, so they go to one rule object in their natural order,
 * from begin through updates and momentum to end. Events without a phase are judged one by one.
 */
#include "Space_Atlas/browser/GuidedScrollRule.h"

#include <gtest/gtest.h>

#include <QWheelEvent>

namespace {

// The angle delta is twice the pixel delta, so both point along the same main axis.
QWheelEvent wheel(QPoint pixels, Qt::ScrollPhase phase)
{
    return QWheelEvent(
        QPointF(5, 5), QPointF(5, 5), pixels, pixels * 2, Qt::NoButton, Qt::NoModifier, phase, false);
}

} // namespace

TEST(GuidedScrollRuleTest, AGestureIsDecidedAtItsStartAndKeepsItsAxisToTheEnd)
{
    struct Case {
        QPoint first;
        bool columnScrolls;
    };
    const Case cases[] = {
        { { 1, 8 }, true }, // mainly vertical: the column's rows
        { { 8, 1 }, false }, // mainly sideways: the row of columns
        { { 4, 4 }, false }, // equal: passed on
        { { 0, -3 }, true },
    };
    for (const Case& test : cases) {
        // A new rule for each case, so no decision carries over from the gesture before.
        GuidedScrollRule rule(GuidedScrollRule::Direction::vertical);
        EXPECT_EQ(rule.matches(wheel({}, Qt::ScrollBegin)), false) << "no deltas yet: undecided";
        EXPECT_EQ(rule.matches(wheel(test.first, Qt::ScrollUpdate)), test.columnScrolls);
        // Later events of the same gesture keep the decision, whatever their deltas.
        EXPECT_EQ(
            rule.matches(wheel({ -test.first.y(), test.first.x() }, Qt::ScrollUpdate)), test.columnScrolls);
        // Judged alone, { 9, 0 } is sideways; after a first delta of { 1, 8 } the answer must
        // still be true.
        EXPECT_EQ(rule.matches(wheel({ 9, 0 }, Qt::ScrollMomentum)), test.columnScrolls);
        EXPECT_EQ(rule.matches(wheel({}, Qt::ScrollEnd)), test.columnScrolls);
    }
}

TEST(GuidedScrollRuleTest, AClassicWheelDecidesAtEveryEvent)
{
    GuidedScrollRule rule(GuidedScrollRule::Direction::vertical);
    EXPECT_TRUE(rule.matches(wheel({ 0, 120 }, Qt::NoScrollPhase)));
    EXPECT_FALSE(rule.matches(wheel({ 120, 0 }, Qt::NoScrollPhase)));
    GuidedScrollRule sideways(GuidedScrollRule::Direction::horizontal);
    EXPECT_TRUE(sideways.matches(wheel({ 120, 0 }, Qt::NoScrollPhase)));
}
