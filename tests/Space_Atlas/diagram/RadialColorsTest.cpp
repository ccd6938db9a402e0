/*
 * Pins down how a sector gets its colour: the hue comes from the middle of its arc, saturation and
 * brightness from per-ring tables, and flags such as trash or hidden replace that with named
 * palette colours. childFlag picks an item's flag and fills in what its children inherit,
 * remainderFlag chooses for leftovers, and sectorFill turns flag, place and ring into a QColor.
 * The last tests cover the pieces of the occupied sweep, the palette and the pulse picture.
 */
#include "DiagramFixtures.h"

#include "Space_Atlas/diagram/RadialColors.h"
#include "Space_Atlas/diagram/RadialPainter.h"
#include "Space_Atlas/diagram/RadialPalette.h"

#include <gtest/gtest.h>

#include <QIcon>

#include <cmath>
#include <limits>

namespace {

const RadialColors::Tables& tables()
{
    static const RadialColors::Tables built
        = RadialColors::Tables::build(0.9f, 1.0f, 1.0f, 1.0f, RadialPalette::current().cRootColor1);
    return built;
}

} // namespace

TEST(RadialColors, HueFollowsTheMiddleOfTheArc)
{
    struct Case {
        double start;
        double width;
        float hue;
    };
    // Each expected hue is the middle plus 0.7, wrapped to one turn: 0.2 + 0.05 + 0.7 = 0.95, and
    // 0.8 + 0.1 + 0.7 = 1.6 gives 0.6. The second case lands exactly on the wrap, where 1.0 must
    // become 0.
    for (const Case& c : { Case { 0.2, 0.1, 0.95f }, Case { 0.25, 0.1, 0.0f }, Case { 0.8, 0.2, 0.6f },
             Case { 0.0, 0.0, 0.7f }, Case { 0.0, 1.0, 0.2f } }) {
        SCOPED_TRACE(c.start);
        EXPECT_NEAR(RadialColors::hueOfPosition(c.start, c.width), c.hue, 1e-6);
    }
    // Positions past the turn wrap; a non-finite one gives a valid hue.
    EXPECT_NEAR(RadialColors::hueOfPosition(1.2, 0.0), 0.9f, 1e-6);
    // NaN compares false with every number, so a wrap by range checks would let it through; it has
    // to be caught on its own and becomes hue 0.
    EXPECT_EQ(RadialColors::hueOfPosition(std::numeric_limits<double>::quiet_NaN(), 0.1), 0.0f);
    const QColor fill = RadialColors::sectorFill(RadialColorFlag::Ordinary,
        std::numeric_limits<double>::infinity(), 0.1, 1, 1.0f, tables(), RadialPalette::current());
    EXPECT_TRUE(fill.isValid());
}

TEST(RadialColors, RingTablesFadeOutwards)
{
    // Entry 0 is the root colour's (kept by the colour in 16-bit steps).
    EXPECT_NEAR(tables().saturation[0], 0.46f, 1e-4);
    EXPECT_NEAR(tables().brightness[0], 0.53f, 1e-4);
    EXPECT_FLOAT_EQ(tables().saturation[1], 1.0f);
    // From ring 1 saturation falls by 0.1 / 13 per ring: six steps give 1 - 6 x 0.00769 = 0.9538
    // on ring 7, twelve give 0.9077 on ring 13.
    EXPECT_NEAR(tables().saturation[7], 0.9538f, 1e-4);
    EXPECT_NEAR(tables().saturation[13], 0.9077f, 1e-4);
    for (int k = 1; k < 14; ++k)
        EXPECT_FLOAT_EQ(tables().brightness[k], 1.0f);
}

TEST(RadialColors, FlagPrecedenceOfChildren)
{
    DiagramTree tree;
    struct Case {
        const char* name;
        RadialInheritedFlags inherited;
        bool trash;
        bool hidden;
        bool collected;
        RadialColorFlag flag;
        RadialInheritedFlags handedOn;
    };
    // The flags stand in the order collected, hidden, trash. What is handed on is the inherited
    // set plus the item's own flag, not just the winner: inherited hidden with own collected gives
    // the Hidden colour but passes both on.
    const Case cases[] = {
        { "plain", {}, false, false, false, RadialColorFlag::Ordinary, {} },
        { "own trash", {}, true, false, false, RadialColorFlag::Trash, { false, false, true } },
        { "trash beats hidden and collected", { true, true, true }, false, false, false,
            RadialColorFlag::Trash, { true, true, true } },
        { "own hidden", {}, false, true, false, RadialColorFlag::Hidden, { false, true, false } },
        { "inherited hidden beats collected", { false, true, false }, false, false, true,
            RadialColorFlag::Hidden, { true, true, false } },
        { "own collected", {}, false, false, true, RadialColorFlag::Collected, { true, false, false } },
        { "inherited collected", { true, false, false }, false, false, false, RadialColorFlag::Collected,
            { true, false, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolderSystemItem* item = DiagramTree::folder(tree.root, c.name);
        item->setTrashFlag(c.trash);
        item->setHiddenFlag(c.hidden);
        item->setCollected(c.collected);
        RadialInheritedFlags handedOn;
        EXPECT_EQ(RadialColors::childFlag(*item, c.inherited, handedOn), c.flag);
        EXPECT_EQ(handedOn.collected, c.handedOn.collected);
        EXPECT_EQ(handedOn.hidden, c.handedOn.hidden);
        EXPECT_EQ(handedOn.trash, c.handedOn.trash);
    }
}

TEST(RadialColors, SpecialItemsAndRemainders)
{
    DiagramTree tree("/mnt/disk", 1000, 0);
    struct Case {
        SpecialSystemItemType type;
        RadialColorFlag flag;
    };
    for (const Case& c : { Case { SpecialSystemItemType::Unscanned, RadialColorFlag::Unscanned },
             Case { SpecialSystemItemType::Inaccessible, RadialColorFlag::Hidden },
             Case { SpecialSystemItemType::Purgeable, RadialColorFlag::Purgeable } }) {
        SpecialSystemItem* special = DiagramTree::special(tree.root, c.type, 10);
        EXPECT_EQ(RadialColors::specialFlag(*special), c.flag);
        RadialInheritedFlags handedOn;
        // Inside a collected folder a special item keeps its own colour.
        EXPECT_EQ(RadialColors::childFlag(*special, { true, false, false }, handedOn), c.flag);
    }
    // Remainders have no item, so the inherited flags alone decide, with trash before hidden
    // before collected.
    EXPECT_EQ(RadialColors::remainderFlag({ true, true, true }), RadialColorFlag::Trash);
    EXPECT_EQ(RadialColors::remainderFlag({ true, true, false }), RadialColorFlag::Hidden);
    EXPECT_EQ(RadialColors::remainderFlag({ true, false, false }), RadialColorFlag::Collected);
    EXPECT_EQ(RadialColors::remainderFlag({}), RadialColorFlag::Remainder);
}

TEST(RadialColors, FillsByFlag)
{
    const RadialPalette& palette = RadialPalette::current();
    // Place and ring stay fixed across the calls, so a named colour that let the hue or the ring
    // table in would differ from its palette entry. The comparison takes in alpha, which opacity 1
    // leaves untouched.
    auto fill = [&](RadialColorFlag flag) {
        return RadialColors::sectorFill(flag, 0.1, 0.2, 3, 1.0f, tables(), palette).rgba();
    };
    EXPECT_EQ(fill(RadialColorFlag::Trash), palette.cTrashColor.rgba());
    EXPECT_EQ(fill(RadialColorFlag::Hidden), palette.cHiddenColor.rgba());
    EXPECT_EQ(fill(RadialColorFlag::Collected), palette.cCollectedColor.rgba());
    EXPECT_EQ(fill(RadialColorFlag::Purgeable), palette.cPurgeableColor.rgba());
    EXPECT_EQ(fill(RadialColorFlag::Unscanned), palette.cOccupiedColor.rgba());

    // A remainder on ring 3 is 10 % less saturated than an ordinary sector at the same place.
    const QColor ordinary
        = RadialColors::sectorFill(RadialColorFlag::Ordinary, 0.1, 0.2, 3, 1.0f, tables(), palette);
    const QColor remainder
        = RadialColors::sectorFill(RadialColorFlag::Remainder, 0.1, 0.2, 3, 1.0f, tables(), palette);
    EXPECT_NEAR(ordinary.hsvHueF(), remainder.hsvHueF(), 1e-4);
    EXPECT_NEAR(remainder.hsvSaturationF(), ordinary.hsvSaturationF() * 0.9f, 1e-4);

    // The drawing opacity reaches named colours too.
    EXPECT_NEAR(RadialColors::sectorFill(RadialColorFlag::Trash, 0, 0.1, 1, 0.5f, tables(), palette).alphaF(),
        0.5, 0.01);
}

TEST(RadialColors, OccupiedSweepPieces)
{
    // 0.6 and 1.0 of a turn fit one piece per 0.03, rounded down: 20 and 33. A tenth would be 3 at
    // that rate but gets 5, so this short sweep is cut finer.
    EXPECT_EQ(RadialPainter::occupiedSweepPieces(0.1), 5);
    EXPECT_EQ(RadialPainter::occupiedSweepPieces(0.6), 20);
    EXPECT_EQ(RadialPainter::occupiedSweepPieces(1.0), 33);
    // An empty or negative sweep gives no pieces. Infinity and NaN must be sorted out before any
    // conversion to int, which is undefined for them in C++.
    EXPECT_EQ(RadialPainter::occupiedSweepPieces(0.0), 0);
    EXPECT_EQ(RadialPainter::occupiedSweepPieces(-0.2), 0);
    EXPECT_EQ(RadialPainter::occupiedSweepPieces(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(RadialPainter::occupiedSweepPieces(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The palette is the diagram's own: opaque colours of fixed hues, and the scanning pulse's
// picture ships with the application.
TEST(RadialColors, PaletteAndPulsePicture)
{
    const RadialPalette& palette = RadialPalette::current();
    EXPECT_EQ(&palette, &RadialPalette::current());
    EXPECT_EQ(palette.cLineColor, QColor(130, 135, 140));
    EXPECT_EQ(palette.cTrashColor.hsvHue(), 353);
    EXPECT_NEAR(palette.cTrashColor.hsvSaturationF(), 0.22, 0.005);
    EXPECT_NEAR(palette.cRootColor2.valueF(), 0.32, 0.005);
    EXPECT_EQ(palette.cPurgeableColor.hsvHue(), 231);
    for (const QColor& colour : { palette.cRootColor1, palette.cFreeColor1, palette.cOccupiedColor,
             palette.cHiddenColor2, palette.cCollectedColor2 })
        EXPECT_EQ(colour.alphaF(), 1.0);
    // A QIcon can be built from a path that does not exist; rendering a pixmap is what shows that
    // the resource is there and can be decoded.
    EXPECT_FALSE(QIcon(QStringLiteral(":/images/pulse.svg")).pixmap(32, 32).isNull());
}
