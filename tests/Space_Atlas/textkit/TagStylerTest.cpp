/*
 * Follows tagged markup on its way to styled text: the parser strips the tags and reports their
 * ranges, then a MarkupBridge turns the ranges into character formats. Setters register a style
 * under a tag name, or under defaultTag for the text as a whole, and convertString applies what
 * was registered. The checks read formats back by character position in the stripped text. Where
 * font tracking matters, an InterpolationSwitch fixes that setting for its scope. The drawing
 * tests render into images and count pixels, so they need installed fonts.
 */
#include "InterpolationSwitch.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/MarkupParser.h"
#include "Space_Atlas/textkit/SystemFonts.h"
#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Passed as the tag name, it selects the default style, which covers text outside styled tags and
// supplies the attributes that a tag leaves unset.
const QString defaultTag = QStringLiteral("");

// Converts the markup afresh and reads the kern at a position counted after the tags are gone: in
// "a<b>b</b>", position 1 is the second letter. An empty result means that the format has no kern
// attribute, which is different from a kern of 0.
std::optional<float> kernAt(const MarkupBridge& bridge, const QString& markup, int position = 0)
{
    return TextFormats::kern(bridge.convertString(markup).formatAt(position));
}

struct ParseCase {
    const char* markup;
    const char* text;
    // Name, start and length, counted in the stripped text. Lists are compared in order, and
    // ranges stand in the order of their opening tags, so an outer tag comes before the one nested
    // in it.
    QList<MarkupParser::TaggedRange> ranges;
};

class MarkupParsing : public testing::TestWithParam<ParseCase> { };

TEST_P(MarkupParsing, StripsTagsAndKeepsTheirRanges)
{
    const MarkupParser::Result result = MarkupParser::parse(QString::fromUtf8(GetParam().markup));
    // The conversion to std::string makes this a comparison of contents with the row's const
    // char*, and lets gtest print readable text on failure.
    EXPECT_EQ(result.text.toStdString(), GetParam().text);
    EXPECT_EQ(result.ranges, GetParam().ranges);
}

using Range = MarkupParser::TaggedRange;

// The rows fix the edge rules. A line break tag becomes a newline and leaves no range, an unclosed
// tag runs to the end of the text, and a stray closing tag is dropped. Tags are closed by name, so
// overlapping ones are allowed: in "<a>x<b>y</a>z</b>", a covers x and y (0, 2) and b covers y and
// z (1, 2). Entities are decoded once, which is why the last row ends as four characters and not
// as a single less-than sign.
INSTANTIATE_TEST_SUITE_P(Cases, MarkupParsing,
    testing::Values(ParseCase { "a <w>b</w> c", "a b c", { Range { "w", 2, 1 } } },
        ParseCase { "x<br>y<br/>z<br />", "x\ny\nz\n", {} },
        ParseCase { "1 &lt; 2 &amp; 3 &gt; 0", "1 < 2 & 3 > 0", {} },
        // Whatever is not a tag or a known entity stays as written.
        ParseCase { "a < b <> <a b> &copy; &", "a < b <> <a b> &copy; &", {} },
        ParseCase { "<pref1>one</pref1> and <pref2>two</pref2>", "one and two",
            { Range { "pref1", 0, 3 }, Range { "pref2", 8, 3 } } },
        ParseCase { "<b>open to the end", "open to the end", { Range { "b", 0, 15 } } },
        ParseCase { "stray</b> close", "stray close", {} },
        ParseCase { "<a>x<b>y</b></a>", "xy", { Range { "a", 0, 2 }, Range { "b", 1, 1 } } },
        ParseCase { "<a>x<b>y</a>z</b>", "xyz", { Range { "a", 0, 2 }, Range { "b", 1, 2 } } },
        ParseCase { "<b>&amp;lt;</b>", "&lt;", { Range { "b", 0, 4 } } }));

// The w tag is stripped although no style is registered for it, and equality with a bare
// AttributedString shows that no format sneaks in.
TEST(TagStyler, NewBridgeStripsTagsAndAddsNothing)
{
    const MarkupBridge bridge;
    EXPECT_EQ(
        bridge.convertString(QStringLiteral("a <w>b</w> c")), AttributedString(QStringLiteral("a b c")));
}

TEST(TagStyler, TagStyleWinsOverTheDefaultInsideItsRange)
{
    // With the switch on, the 13 point default font would add its tracking compensation of 0.08 to
    // the kern, and the 0.5 expected below would no longer hold.
    InterpolationSwitch off(false);
    MarkupBridge bridge;
    bridge.setFont(SystemFonts::font(13), defaultTag);
    bridge.setForegroundColor(Qt::red, defaultTag);
    bridge.setKern(0.5f, defaultTag);
    bridge.setFont(SystemFonts::boldFont(15), QStringLiteral("b"));
    bridge.setForegroundColor(Qt::blue, QStringLiteral("b"));

    const AttributedString result = bridge.convertString(QStringLiteral("ab <b>cd</b> ef"));
    ASSERT_EQ(result.string(), QStringLiteral("ab cd ef"));
    // In "ab cd ef" the tag covers positions 3 and 4, so 0 lies before it and 3 is its first
    // character.
    const QTextCharFormat outside = result.formatAt(0);
    const QTextCharFormat inside = result.formatAt(3);
    EXPECT_EQ(outside.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(outside.fontWeight(), QFont::Normal);
    EXPECT_EQ(inside.foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(inside.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(SystemFonts::designSize(inside.font()), 15);
    // The tag sets no kern, so the default's kern shows through.
    EXPECT_EQ(TextFormats::kern(inside), 0.5f);
    // Position 6 is the e after the closing tag, where the default style has to resume.
    EXPECT_EQ(result.formatAt(6).foreground().color(), QColor(Qt::red));
}

TEST(TagStyler, DefaultTagAlsoKeepsAnEntryUnderTheEmptyName)
{
    MarkupBridge bridge;
    bridge.setForegroundColor(Qt::green, defaultTag);
    ASSERT_TRUE(bridge.styles().contains(defaultTag));
    // The default style can be reached in two ways, through the styles() map and through
    // defaultStyle(), and both must show the same attributes after a setter call.
    EXPECT_EQ(bridge.styles()[defaultTag].attributes, bridge.defaultStyle().attributes);
    // "<>" is no tag, so the empty name never styles a range of its own.
    EXPECT_EQ(bridge.convertString(QStringLiteral("<>x</>")).string(), QStringLiteral("<>x</>"));
}

// The resulting kern is the kern that was set plus a compensation looked up from the system font's
// size. The two parts are kept apart, so the setters can be called in either order.
TEST(TagStyler, SystemFontTrackingIsCompensatedInTheKern)
{
    {
        InterpolationSwitch on(true);
        MarkupBridge bridge;
        bridge.setFont(SystemFonts::font(13), defaultTag);
        // Stops the test before the lines below dereference an empty optional, which would be
        // undefined behaviour.
        ASSERT_TRUE(kernAt(bridge, "text").has_value());
        // No kern was set, so the compensation for 13 points becomes the kern by itself.
        EXPECT_NEAR(*kernAt(bridge, "text"), 0.08f, 1e-6);
        bridge.setKern(-0.2f, defaultTag);
        // -0.2 + 0.08 = -0.12: setting a kern does not wipe out the compensation recorded with the
        // font.
        EXPECT_NEAR(*kernAt(bridge, "text"), -0.12f, 1e-6);

        // Kern first, font later: the same result.
        MarkupBridge reversed;
        reversed.setKern(-0.2f, defaultTag);
        // The bold weight gets the same 0.08 as the regular one at this size.
        reversed.setFont(SystemFonts::font(13, QFont::Bold), defaultTag);
        EXPECT_NEAR(*kernAt(reversed, "text"), -0.12f, 1e-6);
    }
    {
        InterpolationSwitch off(false);
        MarkupBridge bridge;
        bridge.setFont(SystemFonts::font(13), defaultTag);
        // With the switch off, a font alone leaves no kern attribute at all, not even one of 0.
        EXPECT_FALSE(kernAt(bridge, "text").has_value());
        bridge.setKern(-0.2f, defaultTag);
        EXPECT_NEAR(*kernAt(bridge, "text"), -0.2f, 1e-6);
    }
}

// A size gets a compensation when it matches a table entry exactly. 13.5 is neither rounded to 13
// nor interpolated between neighbours, 55 has no entry, and a font of another family gets nothing
// even at the listed size 13.
TEST(TagStyler, OnlyExactlyListedSizesOfTheSystemFontAreCompensated)
{
    InterpolationSwitch on(true);
    struct Case {
        QFont font;
        std::optional<float> kern;
    };
    const Case cases[] = {
        { SystemFonts::font(13.5), std::nullopt },
        { SystemFonts::font(55), std::nullopt },
        // Tracking 0 still sets a kern attribute of 0.
        { SystemFonts::font(12), 0.0f },
        { SystemFonts::font(17), 0.43f },
        { SystemFonts::font(76), -0.07f },
        { QFont(QStringLiteral("DejaVu Serif"), 13), std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.toString().toStdString());
        MarkupBridge bridge;
        bridge.setFont(c.font, defaultTag);
        const std::optional<float> kern = kernAt(bridge, "text");
        // Presence is compared before the value. A failed ASSERT leaves the whole test, so later
        // cases are skipped, and the trace above names the font that failed.
        ASSERT_EQ(kern.has_value(), c.kern.has_value());
        if (kern) {
            EXPECT_NEAR(*kern, *c.kern, 1e-6);
        }
    }
}

TEST(TagStyler, KernOfATagLeavesTheDefaultStyleAlone)
{
    InterpolationSwitch on(true);
    MarkupBridge bridge;
    bridge.setKern(1.5f, QStringLiteral("b"));
    EXPECT_FALSE(TextFormats::kern(bridge.defaultStyle().attributes).has_value());
    EXPECT_FALSE(kernAt(bridge, "a<b>b</b>", 0).has_value());
    // Exact comparison works here: 1.5 has an exact float form, and without a font there is no
    // compensation to add although the switch is on.
    EXPECT_EQ(kernAt(bridge, "a<b>b</b>", 1), 1.5f);
}

// The copy takes over the finished styles, compensated kern included, but not the record of how
// that kern came about. A kern set on the copy later therefore replaces the finished value instead
// of being combined with the font's compensation.
TEST(TagStyler, CopyConvertsAlikeButStartsItsKernBookkeepingEmpty)
{
    InterpolationSwitch on(true);
    MarkupBridge bridge;
    bridge.setFont(SystemFonts::font(13), defaultTag);
    bridge.setKern(-0.2f, defaultTag);
    bridge.setForegroundColor(Qt::red, QStringLiteral("w"));

    const std::shared_ptr<MarkupBridge> copy = bridge.copyBridge();
    const QString markup = QStringLiteral("one <w>two</w>");
    EXPECT_EQ(copy->convertString(markup), bridge.convertString(markup));
    EXPECT_TRUE(copy->kernValues().isEmpty());
    EXPECT_TRUE(copy->interpolations().isEmpty());

    copy->setKern(-0.2f, defaultTag);
    // The original reaches -0.2 + 0.08 = -0.12, while the copy has no recorded 0.08 and ends at
    // the bare -0.2. The next check shows that the original's styles are not changed through the
    // copy.
    EXPECT_NEAR(*kernAt(*copy, "x"), -0.2f, 1e-6);
    EXPECT_NEAR(*kernAt(bridge, "x"), -0.12f, 1e-6);
}

TEST(TagStyler, PreparedTextConvertsBackToItself)
{
    const MarkupBridge bridge;
    EXPECT_EQ(MarkupBridge::prepareString(QStringLiteral("1 < 2 & 3")), QStringLiteral("1 &lt; 2 &amp; 3"));
    // Escaping and then converting has to be lossless for text that looks like tags, line breaks
    // or entities. The third sample already holds entities: their ampersands are escaped again,
    // and the single decoding pass brings back the written form.
    for (const QString& plain : { QStringLiteral("1 < 2 & 3"), QStringLiteral("<b>not bold</b>"),
             QStringLiteral("&lt; stays &amp;"), QStringLiteral("a<br>b") }) {
        EXPECT_EQ(bridge.convertString(bridge.escapedText(plain)).string(), plain);
    }
}

TEST(TagStyler, LineBreakTagStartsANewLine)
{
    MarkupBridge bridge;
    bridge.setFont(SystemFonts::font(13), defaultTag);
    const std::unique_ptr<QTextDocument> document
        = bridge.convertString(QStringLiteral("first line<br>second line")).toDocument();
    // Wide enough that neither line wraps by itself, so a second line can come from the tag alone.
    document->setTextWidth(1000);
    // The break has to stay inside one block. A new block would be a new paragraph, and its lines
    // would not be counted in firstBlock() below.
    ASSERT_EQ(document->blockCount(), 1);
    document->documentLayout()->documentSize(); // lays the text out
    EXPECT_EQ(document->firstBlock().layout()->lineCount(), 2);
}

// A converted string has one paragraph format, taken from the style in force at position 0. A tag
// that opens later does not affect it, as the second check shows.
TEST(TagStyler, ParagraphStyleFollowsTheFirstCharacter)
{
    MarkupBridge bridge;
    bridge.setDefaultParagraphStyleWithAlignment(TextAttributes::TextAlignment::Center, defaultTag);
    bridge.setDefaultParagraphStyleWithAlignment(TextAttributes::TextAlignment::Right, QStringLiteral("r"));
    EXPECT_EQ(bridge.convertString(QStringLiteral("plain")).paragraphFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(bridge.convertString(QStringLiteral("x <r>late</r>")).paragraphFormat().alignment(),
        Qt::AlignHCenter);
    // AlignAbsolute keeps the text on the physical right, where Qt would otherwise mirror the
    // alignment in a right-to-left layout.
    EXPECT_EQ(bridge.convertString(QStringLiteral("<r>first</r> x")).paragraphFormat().alignment(),
        Qt::AlignRight | Qt::AlignAbsolute);
    // Setting an alignment creates a complete paragraph style, and its line break mode starts out
    // as word wrapping.
    EXPECT_EQ(MutableParagraphStyle::lineBreakMode(bridge.defaultStyle().paragraph.value()),
        TextAttributes::LineBreakMode::ByWordWrapping);
}

TEST(TagStyler, EveryAttributeSetterReachesItsRange)
{
    MarkupBridge bridge;
    const QString tag = QStringLiteral("t");
    bridge.setFont(SystemFonts::font(20), tag);
    bridge.setBaselineOffset(4, tag);
    bridge.setStrikethroughForTag(tag);
    bridge.setBackgroundColor(Qt::yellow, tag);
    bridge.setLink(QUrl(QStringLiteral("https://example.org/help")), tag);
    bridge.setCursor(Qt::PointingHandCursor, tag);
    bridge.setShadow({ QPointF(0, 1), 2, Qt::black }, tag);
    bridge.setUnderlineStyle(
        TextAttributes::UnderlineStyle::Single | TextAttributes::UnderlineStyle::PatternDash, tag);

    const AttributedString result = bridge.convertString(QStringLiteral("a<t>b</t>"));
    const QTextCharFormat plain = result.formatAt(0);
    const QTextCharFormat styled = result.formatAt(1);
    // No default style was set, so a single property here would mean that a tag's attribute leaked
    // out of its range.
    EXPECT_TRUE(plain.properties().isEmpty());
    // Qt measures this offset as a percentage of the font height, so the number need not equal the
    // 4 that was passed in; the sign is what must survive.
    EXPECT_GT(styled.baselineOffset(), 0);
    EXPECT_TRUE(styled.fontStrikeOut());
    EXPECT_EQ(styled.background().color(), QColor(Qt::yellow));
    EXPECT_TRUE(styled.isAnchor());
    EXPECT_EQ(styled.anchorHref(), QStringLiteral("https://example.org/help"));
    EXPECT_EQ(styled.intProperty(TextFormats::CursorProperty), int(Qt::PointingHandCursor));
    EXPECT_EQ(styled.property(TextAttributes::ShadowProperty).value<Shadow>().blurRadius, 2);
    EXPECT_EQ(styled.underlineStyle(), QTextCharFormat::DashUnderline);
    // Qt gets a plain dash underline, while the combined mask travels beside it in a property of
    // its own.
    EXPECT_EQ(styled.intProperty(TextAttributes::UnderlineStyleMaskProperty), 0x0201);
}

TEST(TagStyler, TheKitDrawsTheStyledShadow)
{
    MarkupBridge bridge;
    bridge.setFont(SystemFonts::font(40), defaultTag);
    bridge.setForegroundColor(Qt::black, defaultTag);
    // An offset of 4 by 4 with no blur puts solid red beside the black glyphs, so both colours can
    // be counted by simple thresholds.
    bridge.setShadow({ QPointF(4, 4), 0, Qt::red }, defaultTag);

    QImage image(120, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner scope destroys the painter before the image is read, which ends the painting.
        QPainter painter(&image);
        AttributedTextDrawing::draw(
            painter, bridge.convertString(QStringLiteral("HH")), QRectF(image.rect()));
    }
    int black = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each comparison adds 0 or 1. The white background fails both tests because its green
            // is high, and blended glyph edges count when they fall within the thresholds.
            black += pixel.red() < 60 && pixel.green() < 60;
            red += pixel.red() > 200 && pixel.green() < 60;
        }
    }
    EXPECT_GT(black, 20);
    EXPECT_GT(red, 20) << "the shadow shows beside the glyphs";
}

TEST(TagStyler, DesignStyleOnATagUsesTheRecordKernWithoutCorrection)
{
    const QString tag = QStringLiteral("w");
    {
        InterpolationSwitch off(false);
        MarkupBridge bridge;
        // Applied directly to a tag, style7 gives its record's kern of -0.26. The default style
        // made by TextStyleApplierGenerator adds a further correction to the same record.
        bridge.applyFigmaStyle(FigmaTextStyle::style7, FigmaColor::text_main__100percents_, tag);
        const QTextCharFormat format = bridge.convertString(QStringLiteral("<w>x</w>")).formatAt(0);
        EXPECT_NEAR(*TextFormats::kern(format), -0.26f, 1e-6);
        EXPECT_EQ(format.fontWeight(), QFont::DemiBold);
        EXPECT_EQ(format.foreground().color(), FigmaColor(FigmaColor::text_main__100percents_).color());
    }
    {
        InterpolationSwitch on(true);
        MarkupBridge bridge;
        // This entry point takes raw numbers for style and colour; 7 leads to the same -0.26 kern
        // as style7 above.
        bridge.objcApplyWithFigmaStyle(7, 102, tag);
        // 14 points: the system font's tracking -0.15 is taken back.
        EXPECT_NEAR(*kernAt(bridge, "<w>x</w>"), -0.26f + 0.15f, 1e-6);

        MarkupBridge colourOnly;
        // Without a colour the foreground stays unset, rather than being set to some fallback.
        colourOnly.applyFigmaStyleOptionalColor(FigmaTextStyle::style3, std::nullopt, tag);
        EXPECT_FALSE(colourOnly.convertString(QStringLiteral("<w>x</w>"))
                         .formatAt(0)
                         .hasProperty(QTextFormat::ForegroundBrush));
        MarkupBridge unknownStyle;
        // 99 matches no style, so no font size is set, yet the colour passed along with it is
        // still applied.
        unknownStyle.objcApplyWithFigmaStyle(99, 102, tag);
        const QTextCharFormat format = unknownStyle.convertString(QStringLiteral("<w>x</w>")).formatAt(0);
        EXPECT_FALSE(format.hasProperty(QTextFormat::FontPointSize));
        EXPECT_TRUE(format.hasProperty(QTextFormat::ForegroundBrush));
    }
}

// Paints styled text the way a label does, so the test looks at pixels.
class StyledTextView : public QWidget {
public:
    explicit StyledTextView(const AttributedString& text)
        : m_document(text.toDocument())
    {
        // Matches the widget's width, so the document wraps where the widget ends.
        m_document->setTextWidth(400);
        resize(400, 60);
    }
    QTextDocument& document() { return *m_document; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        m_document->drawContents(&painter);
    }

private:
    std::unique_ptr<QTextDocument> m_document;
};

// Sums the darkness of the pixels in the columns from left up to, but not including, right. White
// adds 0, black adds 255 and a grey of 200 adds 55, so heavier strokes give a larger sum.
int inkBetween(const QImage& image, int left, int right)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right; ++x)
            ink += 255 - qGray(image.pixel(x, y));
    }
    return ink;
}

TEST(TagStyler, RenderedTextIsBoldWhereTheTagWas)
{
    MarkupBridge bridge;
    bridge.setFont(SystemFonts::font(20), defaultTag);
    bridge.setForegroundColor(Qt::black, defaultTag);
    bridge.setFont(SystemFonts::boldFont(20), QStringLiteral("b"));

    StyledTextView view(bridge.convertString(QStringLiteral("<b>mmmm</b> mmmm")));
    const QImage image = view.grab().toImage();
    QTextLayout* layout = view.document().firstBlock().layout();
    ASSERT_EQ(layout->lineCount(), 1);
    const QTextLine line = layout->lineAt(0);
    // In "mmmm mmmm" the bold letters are 0 to 3, the space is 4 and the regular letters are 5 to
    // 8. Cursor positions 4, 5 and 9 therefore bound the two words and leave the space out.
    const int boldEnd = int(line.cursorToX(4));
    const int regularStart = int(line.cursorToX(5));
    const int regularEnd = int(line.cursorToX(9));
    ASSERT_GT(boldEnd, 0);
    const int boldInk = inkBetween(image, 0, boldEnd);
    const int regularInk = inkBetween(image, regularStart, regularEnd);
    ASSERT_GT(regularInk, 0) << "no text drawn: are fonts installed?";
    // Both words have the same letters at the same size, so the weight accounts for the extra ink.
    // The factor of 1.2 keeps small rendering differences from passing as bold.
    EXPECT_GT(boldInk, regularInk * 1.2);
}

} // namespace
