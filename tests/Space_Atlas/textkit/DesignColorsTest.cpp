/*
 * Checks how colours get from hex text and palette entries to QColor values. The hex tests cover
 * parsing, the error for bad shapes and the shared cache; the palette tests look colours up by raw
 * number, with a set of named colours that may override the built-in hex. Passing an empty
 * NamedColors pins a test to the built-in values, while color() without an argument uses the
 * application's own set. The remaining tests compare interface colours, gradients and the kit's
 * materials with fixed numbers or with the palette.
 */
#include "Space_Atlas/textkit/ColorExtra.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaGradients.h"
#include "Space_Atlas/textkit/HexColorCache.h"
#include "Space_Atlas/textkit/InvalidColorValue.h"
#include "Space_Atlas/textkit/NamedColors.h"
#include "VLCocoaPackage/BlurTintView.h"
#include "VLCocoaPackage/VisualEffectView.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Rgba {
    double red, green, blue, alpha;
};

// Compares components as fractions of 1. The tolerance of 1e-4 is far below one 8-bit step (1/255,
// about 0.0039), so a component that is off by one step fails. The ASSERT leaves only this helper,
// and the calling test goes on.
void expectColor(const QColor& color, Rgba expected)
{
    ASSERT_TRUE(color.isValid());
    EXPECT_NEAR(color.redF(), expected.red, 1e-4);
    EXPECT_NEAR(color.greenF(), expected.green, 1e-4);
    EXPECT_NEAR(color.blueF(), expected.blue, 1e-4);
    EXPECT_NEAR(color.alphaF(), expected.alpha, 1e-4);
}

struct HexCase {
    const char* text;
    Rgba expected;
};

class HexParsing : public testing::TestWithParam<HexCase> { };

TEST_P(HexParsing, ReadsEveryShape)
{
    expectColor(ColorExtra::colorWithHexStringNotCacheable(QString::fromLatin1(GetParam().text)),
        GetParam().expected);
}

// Short forms double each digit: in "#8000" the leading 8 becomes an alpha of 0x88, which is
// 136/255 or about 0.53, and the three zeros give black.
INSTANTIATE_TEST_SUITE_P(Shapes, HexParsing,
    testing::Values(HexCase { "#FFF", { 1, 1, 1, 1 } }, HexCase { "FFF", { 1, 1, 1, 1 } },
        HexCase { "fff", { 1, 1, 1, 1 } },
        // Four digits put alpha first.
        HexCase { "#8000", { 0, 0, 0, 0x88 / 255.0 } },
        HexCase { "#123456", { 0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0, 1 } },
        // Eight digits put alpha last.
        HexCase { "007AFF1A", { 0, 0x7A / 255.0, 1, 0x1A / 255.0 } },
        // Every "#" goes, not only a leading one.
        HexCase { "##FF0000", { 1, 0, 0, 1 } }, HexCase { "#ff#0000", { 1, 0, 0, 1 } }));

TEST(HexColorText, WrongShapesRaiseTheInvalidColorError)
{
    for (const QString& text : { QStringLiteral("12345"), QStringLiteral(""), QStringLiteral("#"),
             QStringLiteral("1234567"), QStringLiteral("GGG"), QStringLiteral("FF 0000") }) {
        SCOPED_TRACE(text.toStdString());
        try {
            ColorExtra::colorWithHexString(text);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the other texts are still tried.
            ADD_FAILURE() << "no error";
        } catch (const InvalidColorValue& error) {
            EXPECT_STREQ(InvalidColorValue::name(), "Invalid color value");
            // The message quotes the text as the caller gave it, with any "#" still in place.
            EXPECT_EQ(error.reason(),
                QStringLiteral("Color value %1 is invalid.  It should be a hex value of the "
                               "form #RBG, #ARGB, #RRGGBB, or #RRGGBBAA")
                    .arg(text));
        }
        // A text that failed to parse must not leave an entry in the cache.
        EXPECT_FALSE(HexColorCache::shared().contains(text));
    }
}

TEST(HexColorText, NullTextGivesNoColour)
{
    // Null text is no error: the result is an invalid QColor and nothing is thrown.
    EXPECT_FALSE(ColorExtra::colorWithHexString(QString()).isValid());
}

TEST(HexColorText, CacheIsKeyedByTheTextAsGiven)
{
    const QString lower = QStringLiteral("#abcdef");
    const QString upper = QStringLiteral("#ABCDEF");
    // These lookups put the lower-case text in the cache. The cache is shared by the whole
    // process, so the check below that the upper-case text is absent holds only while no earlier
    // test has looked up "#ABCDEF".
    EXPECT_EQ(ColorExtra::colorWithHexString(lower), ColorExtra::colorWithHexString(lower));
    EXPECT_TRUE(HexColorCache::shared().contains(lower));
    EXPECT_FALSE(HexColorCache::shared().contains(upper));
    // Both spellings parse to the same colour, yet the second one gets an entry of its own.
    EXPECT_EQ(ColorExtra::colorWithHexString(upper), ColorExtra::colorWithHexString(lower));
    EXPECT_TRUE(HexColorCache::shared().contains(upper));
}

TEST(HexColorText, SingleDigitComponentCountsTwice)
{
    // The numbers are start and length. One digit "A" is read as AA, 170/255; from "12A0", two
    // digits starting at index 2 are A0, 160/255.
    EXPECT_DOUBLE_EQ(ColorExtra::colorComponentFrom(QStringLiteral("A"), 0, 1), 0xAA / 255.0);
    EXPECT_DOUBLE_EQ(ColorExtra::colorComponentFrom(QStringLiteral("12A0"), 2, 2), 0xA0 / 255.0);
}

TEST(FigmaColor, RawValuesMapToCasesAndGapsToNothing)
{
    ASSERT_TRUE(FigmaColor::fromRawValue(2).has_value());
    EXPECT_EQ(*FigmaColor::fromRawValue(2), FigmaColor::blue_3);
    EXPECT_EQ(FigmaColor(FigmaColor::text_main__100percents_).rawValue(), 102);
    EXPECT_EQ(FigmaColor(FigmaColor::other_deselect).rawValue(), 58);
    // Raw values run from 0 to 102 with a gap at 55 to 57; the first and last numbers here lie
    // just outside the range.
    for (int missing : { -1, 55, 56, 57, 103 })
        EXPECT_FALSE(FigmaColor::fromRawValue(missing).has_value()) << missing;

    // Walks the whole range: 103 numbers less the 3 in the gap leave 100 cases. A set of equal
    // size proves that no two cases share an asset name, which would make them share one override.
    std::set<QString> names;
    int cases = 0;
    for (int raw = 0; raw <= 102; ++raw) {
        if (std::optional<FigmaColor> figmaColor = FigmaColor::fromRawValue(raw)) {
            ++cases;
            names.insert(figmaColor->assetName());
            // Eight digits mean that the built-in text spells out its alpha, in last place.
            EXPECT_EQ(figmaColor->builtInHex().size(), 8) << raw;
            EXPECT_TRUE(figmaColor->color(NamedColors()).isValid()) << raw;
        }
    }
    EXPECT_EQ(cases, 100);
    EXPECT_EQ(names.size(), 100u);
}

TEST(FigmaColor, BuiltInValuesEndToEnd)
{
    const NamedColors none;
    // With no named colours, the results come from the built-in hex alone. The alpha E0 of the
    // next colour is 224/255, about 0.88, which matches the 88 percent in its name.
    expectColor(FigmaColor(FigmaColor::blue_1__100percents_).color(none), { 0, 0x7A / 255.0, 1, 1 });
    expectColor(FigmaColor(FigmaColor::dark_1__88percents_).color(none),
        { 0x02 / 255.0, 0x1A / 255.0, 0x33 / 255.0, 0xE0 / 255.0 });
    expectColor(*FigmaColor::colorForFigmaColor(102), { 0xF2 / 255.0, 0xF7 / 255.0, 0xFC / 255.0, 1 });
    EXPECT_EQ(FigmaColor(FigmaColor::text_main__100percents_).assetName(),
        QStringLiteral("text_main__100percents_"));
    EXPECT_FALSE(FigmaColor::colorForFigmaColor(56).has_value());
}

TEST(FigmaColor, NamedColourResourceWinsOverTheBuiltInValue)
{
    // One usable entry, one that is a number instead of text, and one whose text is not hex.
    const NamedColors named
        = NamedColors::fromJson(R"({"blue_3": "#102030", "text_10": 7, "blue_4": "xyz"})");
    expectColor(FigmaColor(FigmaColor::blue_3).color(named), { 0x10 / 255.0, 0x20 / 255.0, 0x30 / 255.0, 1 });
    // Entries that are no colours are skipped, so the built-in value stays.
    expectColor(
        FigmaColor(FigmaColor::text_10).color(named), { 0xE1 / 255.0, 0xE6 / 255.0, 0xEB / 255.0, 1 });
    expectColor(FigmaColor(FigmaColor::blue_4).color(named), { 0x3A / 255.0, 0xAC / 255.0, 1, 1 });
    // JSON that is not an object, or does not parse, gives an empty set instead of an error.
    EXPECT_TRUE(NamedColors::fromJson("[1, 2]").isEmpty());
    EXPECT_TRUE(NamedColors::fromJson("{ broken").isEmpty());
}

TEST(FigmaColor, ApplicationColoursFallBackToBuiltInValues)
{
    // The expected value is worked out by the same rule, so the test holds whether or not the
    // application's set defines stroke_dark.
    const QColor expected = NamedColors::application()
                                .colorNamed(QStringLiteral("stroke_dark"))
                                .value_or(ColorExtra::colorWithHexString(QStringLiteral("021A33A3")));
    EXPECT_EQ(FigmaColor(FigmaColor::stroke_dark).color(), expected);
}

TEST(NamedInterfaceColors, SelectionColoursBlendTowardTheWindowBackground)
{
    // 80 % own colour, 20 % of (29, 34, 53).
    expectColor(ColorExtra::leftPanelSelectionColor(),
        { (0.8 * 62 + 0.2 * 29) / 255, (0.8 * 73 + 0.2 * 34) / 255, (0.8 * 105 + 0.2 * 53) / 255, 1 });
    // Red is 0.8 * 50 + 0.2 * 29 = 45.8. The tolerance is finer than the 0.2/255 lost by rounding
    // to 46, so the blend has to keep its fractions.
    expectColor(ColorExtra::rowSelectionColor(),
        { (0.8 * 50 + 0.2 * 29) / 255, (0.8 * 61 + 0.2 * 34) / 255, (0.8 * 91 + 0.2 * 53) / 255, 1 });
    // The emphasized colour is the row selection's own colour without any blending.
    expectColor(ColorExtra::rowSelectionEmphasizedColor(), { 50 / 255.0, 61 / 255.0, 91 / 255.0, 1 });
}

TEST(NamedInterfaceColors, FixedValues)
{
    EXPECT_EQ(ColorExtra::leftPanelGroupSeparator(), ColorExtra::rowSeparatorColor());
    EXPECT_EQ(ColorExtra::mainWindowBackground(), QColor(29, 34, 53));
    EXPECT_EQ(ColorExtra::fullDiskAccessWindowTitleColor(), QColor(0x3f, 0x51, 0x84));
    EXPECT_EQ(ColorExtra::hoverTextColor(), QColor(173, 176, 206));
    EXPECT_EQ(ColorExtra::currentColorSpace(), QColorSpace(QColorSpace::SRgb));
}

TEST(FigmaGradients, StopsComeFromThePalette)
{
    const QGradientStops three = FigmaGradients::figmaGradient3();
    ASSERT_EQ(three.size(), 3);
    EXPECT_DOUBLE_EQ(three[1].first, 0.4791667);
    // Compared with the palette's current colour and not with a fixed hex, so an override in the
    // application's set changes both sides alike.
    EXPECT_EQ(three[2].second, FigmaColor(FigmaColor::gradient_3__100percents__gradientcomponent2).color());

    const QGradientStops two = FigmaGradients::figmaGradient2();
    ASSERT_EQ(two.size(), 2);
    EXPECT_DOUBLE_EQ(two[0].first, 0.6927083);
    EXPECT_DOUBLE_EQ(two[1].first, 1.0);
    // The last stop is fully transparent, so this gradient fades out.
    EXPECT_EQ(two[1].second.alpha(), 0);
}

// The kit sits below the palette and keeps copies of the two dark tones it paints.
TEST(FigmaColor, TheKitsDarkMaterialsAreThePalettesTones)
{
    // An empty set is needed here: the kit's copies are constants and would not follow an
    // override. The comparison is made on 8-bit channels, alpha included.
    const NamedColors builtIn;
    EXPECT_EQ(BlurTintView::defaultTintColor().rgba(),
        FigmaColor(FigmaColor::dark_2__40percents_).color(builtIn).rgba());
    EXPECT_EQ(VisualEffectView::materialColor().rgba(),
        FigmaColor(FigmaColor::dark_1__88percents_).color(builtIn).rgba());
}

} // namespace
