/*
 * Checks two sources of ready-made bridges: TextStyleApplierGenerator, which turns a colour and a
 * design style into a bridge's default style, and the shared entries of MarkupBridgePredefined.
 * Both are judged by converting a short string and reading the formats at known positions. The
 * predefined entries are state common to all the tests here, so a test that replaces one has to
 * put the original back.
 */
#include "InterpolationSwitch.h"
#include "Space_Atlas/textkit/ColorExtra.h"
#include "Space_Atlas/textkit/FontsFactory.h"
#include "Space_Atlas/textkit/MarkupBridgePredefined.h"
#include "Space_Atlas/textkit/QZFont.h"
#include "Space_Atlas/textkit/SystemFonts.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"

#include <gtest/gtest.h>

namespace {

// Reads the kern of the first character. EXPECT_TRUE records a missing kern but lets the function
// go on, so the fallback of 1000 avoids dereferencing an empty optional and is far from every
// value expected below.
float kernOf(const AttributedStringGenerator& generator)
{
    const std::optional<float> kern
        = TextFormats::kern(generator.attributedString(QStringLiteral("x")).formatAt(0));
    EXPECT_TRUE(kern.has_value());
    return kern.value_or(1000);
}

TEST(TextStyleApplierGenerator, DesignStyleBecomesTheDefaultStyle)
{
    const std::shared_ptr<MarkupBridge> bridge
        = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style21);
    const AttributedString text = bridge->convertString(QStringLiteral("Macintosh HD"));
    const QTextCharFormat format = text.formatAt(0);
    EXPECT_EQ(format.font().family(), SystemFonts::family());
    EXPECT_EQ(format.fontWeight(), QFont::Medium);
    EXPECT_DOUBLE_EQ(SystemFonts::designSize(format.font()), 11);
    EXPECT_EQ(format.foreground().color(), FigmaColor(FigmaColor::text_main__100percents_).color());

    const QTextBlockFormat paragraph = text.paragraphFormat();
    // The design style sets a physical left alignment that Qt does not mirror in right-to-left
    // layouts.
    EXPECT_EQ(paragraph.alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
    EXPECT_EQ(paragraph.lineHeightType(), int(QTextBlockFormat::FixedHeight));
    EXPECT_DOUBLE_EQ(paragraph.lineHeight(), 18);
    EXPECT_EQ(
        MutableParagraphStyle::lineBreakMode(paragraph), TextAttributes::LineBreakMode::ByTruncatingTail);
    // Truncating at the tail goes together with unbreakable lines, so a long text stays on one
    // line instead of wrapping.
    EXPECT_TRUE(paragraph.nonBreakableLines());
}

TEST(TextStyleApplierGenerator, KernComesFromRecordCorrectionAndCompensation)
{
    struct Case {
        FigmaTextStyle style;
        // Empty means that record and correction decide. A value of 0 is a real kern that replaces
        // both, but the font's compensation is still added to it, which gives the 0.15 row.
        std::optional<float> explicitKern;
        bool interpolation;
        float expected;
    };
    const Case cases[] = {
        // 11 points: tracking 0.06 cancels the record's 0.06.
        { FigmaTextStyle::style21, std::nullopt, true, 0.0f },
        { FigmaTextStyle::style21, std::nullopt, false, 0.06f },
        { FigmaTextStyle::style7, std::nullopt, false, -0.26f - 0.83f },
        { FigmaTextStyle::style7, std::nullopt, true, -0.26f - 0.83f + 0.15f },
        // An explicit kern replaces record and correction alike.
        { FigmaTextStyle::style7, 0.0f, false, 0.0f },
        { FigmaTextStyle::style7, 0.0f, true, 0.15f },
        { FigmaTextStyle::style28, std::nullopt, false, -0.1109f + 0.01f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style.rawValue() << " interpolation " << c.interpolation);
        // Has to be a named object: a temporary would be destroyed at the end of this statement,
        // before the bridge below is generated.
        InterpolationSwitch interpolation(c.interpolation);
        EXPECT_NEAR(kernOf(*TextStyleApplierGenerator::generate(FigmaColor::blue_3, c.style, c.explicitKern)),
            c.expected, 1e-5);
    }
}

TEST(TextStyleApplierGenerator, ColourValueAndExplicitParagraph)
{
    // Takes a plain QColor instead of a design colour, and the alignment and line break mode
    // passed here take the place of the left alignment and tail truncation seen in the first test.
    const std::shared_ptr<MarkupBridge> bridge = TextStyleApplierGenerator::generateWithColor(
        QColor(10, 20, 30), FigmaTextStyle::style29, std::nullopt, TextAttributes::TextAlignment::Center,
        TextAttributes::LineBreakMode::ByWordWrapping);
    const AttributedString text = bridge->convertString(QStringLiteral("Show hidden files"));
    EXPECT_EQ(text.formatAt(0).foreground().color(), QColor(10, 20, 30));
    EXPECT_EQ(text.formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(text.paragraphFormat().alignment(), Qt::AlignHCenter);
    // Word wrapping needs breakable lines, so the flag that comes with truncation must be absent.
    EXPECT_FALSE(text.paragraphFormat().nonBreakableLines());

    const QTextBlockFormat plain
        = TextStyleApplierGenerator::paragraphStyle(TextAttributes::TextAlignment::Natural, std::nullopt);
    EXPECT_EQ(MutableParagraphStyle::lineBreakMode(plain), TextAttributes::LineBreakMode::ByWordWrapping);
    // Without a second argument the line height property is left out altogether, not set to 0.
    EXPECT_FALSE(plain.hasProperty(QTextFormat::LineHeight));
}

// Comparing the shared pointers checks identity: a second call returns the same object, and after
// the setter the getter returns the replacement.
TEST(MarkupBridgePredefined, EntriesAreBuiltOnceAndReplaceable)
{
    const std::shared_ptr<MarkupBridge> original = MarkupBridgePredefined::bottomBarStatusLabel();
    EXPECT_EQ(MarkupBridgePredefined::bottomBarStatusLabel(), original);
    const auto replacement = std::make_shared<MarkupBridge>();
    MarkupBridgePredefined::setBottomBarStatusLabel(replacement);
    EXPECT_EQ(MarkupBridgePredefined::bottomBarStatusLabel(), replacement);
    // Later tests read this entry, and an empty bridge left here would make their style checks
    // fail. The checks above are EXPECTs, which do not end the test, so this line is still reached
    // when one of them fails.
    MarkupBridgePredefined::setBottomBarStatusLabel(original);
}

TEST(MarkupBridgePredefined, StatusLabelStylesTheBoldWord)
{
    const AttributedString text = MarkupBridgePredefined::bottomBarStatusLabel()->convertString(
        QStringLiteral("Scanned <b>42</b> items"));
    ASSERT_EQ(text.string(), QStringLiteral("Scanned 42 items"));
    EXPECT_EQ(text.paragraphFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_EQ(MutableParagraphStyle::lineBreakMode(text.paragraphFormat()),
        TextAttributes::LineBreakMode::ByTruncatingTail);
    const QTextCharFormat plain = text.formatAt(0);
    // In "Scanned 42 items" the bold digits are at 8 and 9. Position 11 is the i of the last word,
    // where the default style applies again.
    const QTextCharFormat bold = text.formatAt(8);
    EXPECT_EQ(plain.font(), QZFont::helveticaNeueLightOfSize(18));
    EXPECT_EQ(plain.foreground().color(), ColorExtra::commonTextColor());
    EXPECT_EQ(bold.font(), QZFont::helveticaNeueMediumOfSize(18));
    EXPECT_EQ(bold.foreground().color(), QColor(0x2A, 0x59, 0x8B));
    EXPECT_EQ(text.formatAt(11).foreground().color(), ColorExtra::commonTextColor());
}

TEST(MarkupBridgePredefined, OtherEntries)
{
    const AttributedString confirm = MarkupBridgePredefined::welcomeScreenClickConfirmStyle()->convertString(
        QStringLiteral("Click <b>OK</b>"));
    // No colour of its own: the drawing view's colour applies.
    EXPECT_FALSE(confirm.formatAt(0).hasProperty(QTextFormat::ForegroundBrush));
    // Position 6 is the O of OK. The b tag changes the font there but brings no colour either.
    EXPECT_FALSE(confirm.formatAt(6).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(confirm.formatAt(6).font(), FontsFactory::semiBoldFontWithSize(14));
    EXPECT_EQ(MutableParagraphStyle::lineBreakMode(confirm.paragraphFormat()),
        TextAttributes::LineBreakMode::ByWordWrapping);
    EXPECT_EQ(confirm.paragraphFormat().alignment(), Qt::AlignHCenter);

    const AttributedString types = MarkupBridgePredefined::supportedDocumentTypesNameStyle()->convertString(
        QStringLiteral("a <b>b</b>"));
    EXPECT_EQ(types.formatAt(0).font(), SystemFonts::font(13, QFont::Medium));
    EXPECT_EQ(types.formatAt(2).font(), SystemFonts::boldFont(13));
    // The b tag sets a colour here as well as a font; position 2 is the tagged letter.
    EXPECT_EQ(types.formatAt(2).foreground().color(), ColorExtra::fileSizeDescriptionLabelsColor());

    const AttributedString remind
        = MarkupBridgePredefined::rateDialogRemindMeLaterBridge()->convertString(QStringLiteral("Later"));
    EXPECT_EQ(remind.formatAt(0).foreground().color(), QColor(0x4d, 0x5a, 0xb8));
    EXPECT_EQ(remind.formatAt(0).font(), SystemFonts::font(16));

    // Both bridges have to give the same welcome look, so one set of checks runs over the pair.
    for (const auto& bridge : { MarkupBridgePredefined::grandAccessMarkupBridge(),
             MarkupBridgePredefined::welcomeScreenLabelUnderTitleStyle() }) {
        const AttributedString welcome = bridge->convertString(QStringLiteral("x <b>y</b>"));
        EXPECT_EQ(welcome.formatAt(0).foreground().color(), ColorExtra::welcomeTextColor());
        EXPECT_EQ(welcome.formatAt(0).font(), FontsFactory::regularFontWithSize(18));
        EXPECT_EQ(welcome.formatAt(2).font(), FontsFactory::semiBoldFontWithSize(18));
    }
}

} // namespace
