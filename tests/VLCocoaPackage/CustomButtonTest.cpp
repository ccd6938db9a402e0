/*
 * Drives a button through loading, styling, measuring, painting and input, and compares the
 * results with values worked out in the tests. Settings made on the button are copied into its
 * style by awakeFromNib, then the style modifier is applied, and the style in turn shapes the
 * image and both titles. Size hints are cached until an appearance update, so a test that edits
 * the style directly must call updateAppearance before it reads a new hint. A counting subclass
 * makes restyles and size computations visible.
 */
#include "VLCocoaPackage/CustomButton.h"
#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/EmptyCustomButtonAttributedStringGenerator.h"

#include "KitWindowTesting.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Position = CustomButton::ImagePosition;
using Modifier = CustomButtonStyleDefaultModifier;

// A button that counts its restyles and size computations.
class CountingButton : public CustomButton {
public:
    using CustomButton::CustomButton;
    // Both counters are mutable because the size override is const and still has to count.
    mutable int appearanceUpdates = 0;
    mutable int sizeComputations = 0;
    // Stands in for the button's own modifier when set; null falls back to the base class. The
    // tests assign it before awakeFromNib so that loading picks it up.
    CustomButtonStyleModifierPtr modifier;

    CustomButtonStyleModifierPtr styleModifier() const override
    {
        return modifier ? modifier : CustomButton::styleModifier();
    }
    // Counts calls from the button itself as well as from a test, so a test takes a baseline first
    // and compares with that.
    void updateAppearance() override
    {
        ++appearanceUpdates;
        CustomButton::updateAppearance();
    }
    QSize contentSizeForAttributedTitle(const AttributedString& title) const override
    {
        ++sizeComputations;
        return CustomButton::contentSizeForAttributedTitle(title);
    }
};

TEST(CustomButton, ADisabledButtonDropsClicksAndPaintsAtTheDisabledAlpha)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* button = new CustomButton(&window);
    button->setImagePosition(Position::ImageOnly);
    button->setImage(kittest::solidImage(Qt::red, { 20, 20 }));
    button->awakeFromNib();
    button->setGeometry(10, 10, 20, 20);
    ASSERT_TRUE(kittest::showActive(window));
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    EXPECT_EQ(kittest::grabImage(window).pixelColor(20, 20), QColor(Qt::red));

    // The button keeps an enabled flag of its own and leaves the one in QWidget true. Qt therefore
    // goes on delivering mouse and key events, and the button has to drop them itself.
    button->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->QWidget::isEnabled()) << "the Qt widget stays enabled";
    EXPECT_DOUBLE_EQ(button->alphaValue(), 0.5);
    const QColor faded = kittest::grabImage(window).pixelColor(20, 20);
    EXPECT_EQ(faded.red(), 255);
    // Red at alpha 0.5 over white keeps red at 255, while green and blue become 255 × 0.5 = 127.5;
    // the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(faded.green(), 128, 2);
    EXPECT_NEAR(faded.blue(), 128, 2);

    // Tries both ways to click, the mouse and the space key; the key needs the focus first.
    QTest::mouseClick(button, Qt::LeftButton);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);

    button->setEnabled(true);
    EXPECT_DOUBLE_EQ(button->alphaValue(), 1.0);
    // A count of exactly one also shows that the input dropped while disabled was not stored and
    // delivered later.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(CustomButton, TheDisabledAlphaComesFromTheStyle)
{
    CountingButton button;
    button.modifier = CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { Modifier::alphaValueForDisabledState(0.3) });
    button.awakeFromNib();
    button.setEnabled(false);
    EXPECT_DOUBLE_EQ(button.alphaValue(), 0.3);
}

TEST(CustomButton, SettingTheCurrentEnabledStateChangesNothing)
{
    CountingButton button;
    button.awakeFromNib();
    button.setTrackingEnable(true);
    const auto area = button.trackingArea();
    // The baseline is taken after loading and after tracking is switched on, so only the effect of
    // the repeated setEnabled is measured. An unchanged area means that it was not removed and
    // rebuilt either.
    const int updates = button.appearanceUpdates;
    button.setEnabled(true);
    EXPECT_EQ(button.appearanceUpdates, updates);
    EXPECT_EQ(button.trackingArea(), area);
}

TEST(CustomButton, TrackingFollowsTheEnabledFlag)
{
    CustomButton button;
    button.awakeFromNib();
    EXPECT_EQ(button.trackingArea(), nullptr);
    button.updateTrackingAreas();
    EXPECT_EQ(button.trackingArea(), nullptr) << "a rebuild never makes the first area";

    button.setTrackingEnable(true);
    const auto first = button.trackingArea();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->options(), 0x21u);
    EXPECT_TRUE(TrackingArea::contains(&button, first));

    // Disabling takes the area off the button's list but does not reset the field, so a non-null
    // trackingArea does not prove that tracking is active; ask TrackingArea::contains.
    button.setEnabled(false);
    EXPECT_EQ(button.trackingArea(), first) << "the field still refers to the removed area";
    EXPECT_FALSE(TrackingArea::contains(&button, first));

    button.setEnabled(true);
    // Enabling again makes a new area instead of putting the old one back, so a pointer kept from
    // before is stale.
    EXPECT_NE(button.trackingArea(), first);
    EXPECT_TRUE(TrackingArea::contains(&button, button.trackingArea()));
}

// Measures the title alone, so that the expected sizes below are built from what the installed
// font gives and not from fixed numbers.
QSizeF titleSize(const CustomButton& button)
{
    return AttributedTextDrawing::size(button.attributedTitle());
}

TEST(CustomButton, ContentSizeCombinesTitleAndImageByPosition)
{
    CustomButton button;
    button.setTitle("Scan");
    button.setImage(kittest::solidImage(Qt::blue, { 20, 30 }));
    button.awakeFromNib();
    const QSizeF title = titleSize(button);
    // Stops the test if the title measures next to nothing, because the sums below would then say
    // little about how it is combined.
    ASSERT_GT(title.width(), 10);
    const qreal w = title.width() + 4;
    const qreal h = title.height();
    // Rounding up comes after the parts are added: a 30.2-wide title with the allowance of 4 and a
    // 20-wide image is 54.2, so 55.
    auto rounded
        = [](qreal width, qreal height) { return QSize(int(std::ceil(width)), int(std::ceil(height))); };

    // Side by side, widths add and the greater height counts; stacked, it is the other way round;
    // overlapping takes the greater of both. A 30 × 14 title with this image gives 54 × 30 at the
    // left, 34 × 44 above and 34 × 30 overlapping. A value outside the enumeration must give an
    // empty size.
    const struct {
        Position position;
        QSize expected;
    } cases[] = {
        { Position::NoImage, rounded(w, h) },
        { Position::ImageOnly, QSize(20, 30) },
        { Position::ImageLeft, rounded(w + 20, std::max(h, 30.0)) },
        { Position::ImageRight, rounded(w + 20, std::max(h, 30.0)) },
        { Position::ImageLeading, rounded(w + 20, std::max(h, 30.0)) },
        { Position::ImageTrailing, rounded(w + 20, std::max(h, 30.0)) },
        { Position::ImageAbove, rounded(std::max(w, 20.0), h + 30) },
        { Position::ImageBelow, rounded(std::max(w, 20.0), h + 30) },
        { Position::ImageOverlaps, rounded(std::max(w, 20.0), std::max(h, 30.0)) },
        { Position(42), QSize(0, 0) },
    };
    for (const auto& c : cases) {
        button.setImagePosition(c.position);
        // Calls the computation directly instead of sizeHint, so no cached size can hide the
        // change of position.
        EXPECT_EQ(button.contentSizeForAttributedTitle(button.attributedTitle()), c.expected)
            << int(c.position);
    }

    // Indents and the increase widen; the minimum applies last.
    button.setImagePosition(Position::ImageLeft);
    button.applyStyleModifier(
        *CompoundCustomButtonStyleModifier::fromDefaultModifiers({ Modifier::textMargin(3, 5) }));
    button.buttonStyle().setHorizontalСontentSizeIncrease(7);
    EXPECT_EQ(button.contentSizeForAttributedTitle(button.attributedTitle()).width(),
        int(std::ceil(title.width() + 4 + 3 + 5 + 20 + 7)));
    // With an unknown position the title, image and indents all drop out, and only the increase of
    // 7 is left. The minimum below then lifts 7 to 80, while the height has no minimum and stays
    // 0.
    button.setImagePosition(Position(42));
    EXPECT_EQ(button.contentSizeForAttributedTitle(button.attributedTitle()), QSize(7, 0));
    button.buttonStyle().setMinContentWidth(80);
    EXPECT_EQ(button.contentSizeForAttributedTitle(button.attributedTitle()), QSize(80, 0));
}

TEST(CustomButton, AnImageLeftOfATitleAddsTheFixedAllowance)
{
    // A title exactly 50 points wide next to a 20-point image gives 74.
    CustomButton button;
    button.setImage(kittest::solidImage(Qt::blue, { 20, 10 }));
    button.awakeFromNib();
    QTextCharFormat format;
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    format.setFont(font);
    // Widen the text with letter spacing until it measures 50 points.
    AttributedString title("MMMM", format);
    const qreal natural = AttributedTextDrawing::size(title).width();
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    // Each of the four letters gets a quarter of the missing width: from 42 points, 2 more per
    // letter gives 50. The string is then rebuilt, as the first one was made with the old format.
    format.setFontLetterSpacing((50 - natural) / 4);
    title = AttributedString("MMMM", format);
    ASSERT_NEAR(AttributedTextDrawing::size(title).width(), 50, 0.01);
    // The 50-point title, the allowance of 4 and the 20-wide image add up to 74. The button
    // without an image below gets 50 + 4 = 54.
    EXPECT_EQ(button.contentSizeForAttributedTitle(title).width(), 74);

    // No image: the title's size, whatever the position says.
    CustomButton plain;
    plain.awakeFromNib();
    plain.setImagePosition(Position::ImageOnly);
    EXPECT_EQ(plain.contentSizeForAttributedTitle(title).width(), 54);
}

TEST(CustomButton, TheMinimumWidthRaisesOnlySmallerWidths)
{
    CustomButton button;
    button.setImagePosition(Position::ImageOnly);
    button.buttonStyle().setMinContentWidth(80);
    button.setImage(kittest::solidImage(Qt::blue, { 60, 10 }));
    button.awakeFromNib();
    // The image is 60 wide, so the minimum lifts the hint to 80. The next image is 90 wide, above
    // the minimum, and passes through unchanged.
    EXPECT_EQ(button.sizeHint().width(), 80);
    button.buttonStyle().setImage(kittest::solidImage(Qt::blue, { 90, 10 }));
    // The new image was put into the style only, so this call is needed to bring it to the button
    // and drop the cached hint.
    button.updateAppearance();
    EXPECT_EQ(button.sizeHint().width(), 90);
}

TEST(CustomButton, TheIntrinsicSizeCacheIsClearedOnlyByAnAppearanceUpdate)
{
    CountingButton button;
    button.setTitle("Remove");
    button.awakeFromNib();
    // The first hint computes and the second is answered from the cache. A count of one also shows
    // that loading computes no size by itself.
    const QSize size = button.sizeHint();
    EXPECT_EQ(button.sizeHint(), size);
    EXPECT_EQ(button.sizeComputations, 1);

    button.resize(300, 90);
    // The wider style has no effect on the hint yet: the extra 40 appears only once the cache has
    // been dropped below.
    button.buttonStyle().setHorizontalContentSizeIncrease(40);
    EXPECT_EQ(button.sizeHint(), size) << "bounds and style changes keep the cached size";
    EXPECT_EQ(button.sizeComputations, 1);

    // An update only empties the cache; the next hint does the computing, which is why the count
    // goes from 1 to 2 there.
    button.updateAppearance();
    EXPECT_FALSE(button.intrinsicContentSizeCached());
    EXPECT_EQ(button.sizeHint().width(), size.width() + 40);
    EXPECT_EQ(button.sizeComputations, 2);
}

TEST(CustomButton, LoadingCopiesTheButtonsSettingsThenTheModifierWins)
{
    CountingButton button;
    const ImagePtr nibImage = kittest::solidImage(Qt::blue, { 8, 8 });
    const ImagePtr nibAlternate = kittest::solidImage(Qt::green, { 8, 8 });
    const ImagePtr modifierImage = kittest::solidImage(Qt::red, { 8, 8 });
    button.setImage(nibImage);
    button.setAlternateImage(nibAlternate);
    button.setAlignment(TextAttributes::TextAlignment::Right);
    button.setLineBreakMode(TextAttributes::LineBreakMode::ByTruncatingTail);
    button.setTitle("Before loading");
    EXPECT_FALSE(button.attributedTitle().formatAt(0).hasProperty(TextAttributes::UnderlineStyleMaskProperty))
        << "titles set before loading stay unstyled";

    // The modifier sets the main image alone, so the result shows both sources at once: red from
    // the modifier, and the green alternate image still from the button.
    button.modifier
        = CompoundCustomButtonStyleModifier::fromDefaultModifiers({ Modifier::customImage(modifierImage) });
    button.awakeFromNib();
    EXPECT_TRUE(button.isLoaded());
    const CustomButtonStyle& style = button.buttonStyle();
    EXPECT_EQ(style.image(), modifierImage);
    EXPECT_EQ(style.alternateImage(), nibAlternate);
    EXPECT_EQ(style.text().alignment(), TextAttributes::TextAlignment::Right);
    EXPECT_EQ(style.text().lineBreakMode(), TextAttributes::LineBreakMode::ByTruncatingTail);
    EXPECT_EQ(style.text().font(), button.font());
    EXPECT_EQ(button.image(), modifierImage);
    // The title text from before loading survives and is styled during it, here with the alignment
    // that was copied from the button.
    EXPECT_EQ(button.attributedTitle().string(), "Before loading");
    // Qt mirrors a plain right alignment in right-to-left text; the absolute flag keeps it at the
    // physical right.
    EXPECT_EQ(button.attributedTitle().paragraphFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
}

TEST(CustomButton, TitlesCarryTheStyleAndTheAlternateTitleItsOwnColourAndShadow)
{
    CustomButton button;
    Shadow shadow;
    shadow.offset = { 0, 1 };
    // Applied before awakeFromNib on purpose: the colour and shadow must outlast the copying of
    // the button's settings during loading.
    button.applyStyleModifier(*CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { Modifier::textColor(Qt::red), Modifier::shadow(shadow) }));
    button.awakeFromNib();
    button.setTitle("Remove");

    const QTextCharFormat normal = button.attributedTitle().formatAt(0);
    const QTextCharFormat alternate = button.attributedAlternateTitle().formatAt(0);
    // Only the normal title was set, so the alternate one takes over its text, and with no
    // alternate colour or shadow in the style it takes those over too.
    EXPECT_EQ(button.attributedAlternateTitle().string(), "Remove");
    EXPECT_EQ(normal.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(alternate.foreground().color(), QColor(Qt::red)) << "text colour when no alternate colour";
    EXPECT_EQ(alternate.property(TextAttributes::ShadowProperty).value<Shadow>(), shadow);
    // Baseline and underline are written into the format even though this test never sets them, so
    // code that reads a title can count on both properties.
    for (int property : { int(TextAttributes::BaselineOffsetPointsProperty),
             int(TextAttributes::UnderlineStyleMaskProperty) })
        EXPECT_TRUE(normal.hasProperty(property)) << property;
    EXPECT_TRUE(
        button.attributedTitle().paragraphFormat().hasProperty(TextAttributes::LineBreakModeProperty));

    Shadow pressed;
    pressed.offset = { 0, -1 };
    // No title is set after this, so applying the modifier must itself rebuild both titles. The
    // normal one stays red, because the alternate values reach only the alternate title.
    button.applyStyleModifier(*CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { Modifier::alternateTextColor(Qt::blue), Modifier::alternateShadow(pressed) }));
    EXPECT_EQ(button.attributedTitle().formatAt(0).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(button.attributedAlternateTitle().formatAt(0).foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(button.attributedAlternateTitle()
                  .formatAt(0)
                  .property(TextAttributes::ShadowProperty)
                  .value<Shadow>(),
        pressed);
}

TEST(CustomButtonStyle, AnUnsetFontOrKernLeavesTheGeneratorsOwn)
{
    CustomButtonStyle style;
    EmptyCustomButtonAttributedStringGenerator normal;
    EmptyCustomButtonAttributedStringGenerator alternate;
    QFont font("DejaVu Serif");
    style.text().setFont(font);
    style.text().setKern(1.5f);
    // The first pass fills both generators. The second runs with font and kern unset, which means
    // "leave alone", so the values from the first pass must still be there.
    style.text().configureGenerators(normal, alternate);
    style.text().setFont(std::nullopt);
    style.text().setKern(std::nullopt);
    style.text().setShadow(std::nullopt);
    style.text().configureGenerators(normal, alternate);
    EXPECT_EQ(normal.font(), font);
    EXPECT_EQ(alternate.font(), font);
    EXPECT_EQ(normal.kern(), 1.5f);
    EXPECT_EQ(alternate.kern(), 1.5f);
    EXPECT_EQ(normal.shadow(), std::nullopt) << "an unset shadow clears the generator's";
    // Both generators refer to the style's own paragraph object, so a later change to it is seen
    // by the style and both generators together.
    EXPECT_EQ(normal.paragraphStyle(), style.text().paragraphStyle()) << "shared, not copied";
    EXPECT_EQ(alternate.paragraphStyle(), style.text().paragraphStyle());
}

TEST(CustomButtonStyle, ConfigurationRebuildsTheParagraphStyle)
{
    CustomButtonStyle style;
    EmptyCustomButtonAttributedStringGenerator normal;
    EmptyCustomButtonAttributedStringGenerator alternate;
    style.text().setHeadIndent(4);
    style.text().setTailIndent(6);
    style.text().setAlignment(TextAttributes::TextAlignment::Center);
    style.text().setTighteningFactorForTruncation(0.5f);
    // The setters above store plain values; this call carries them into the paragraph style, which
    // is why that is read only afterwards.
    style.text().configureGenerators(normal, alternate);
    const MutableParagraphStyle& paragraph = *style.text().paragraphStyle();
    EXPECT_EQ(paragraph.headIndent(), 4);
    EXPECT_EQ(paragraph.firstLineHeadIndent(), 4);
    // Cocoa measures a negative tail indent from the trailing margin, so a stored 6 becomes -6
    // here and turns back into a right margin of 6 in the Qt block format. The head indent also
    // goes to the first line, which would otherwise start further left.
    EXPECT_EQ(paragraph.tailIndent(), -6);
    // No line break mode was set in this test, so clipping is the style's default.
    EXPECT_EQ(paragraph.lineBreakMode(), TextAttributes::LineBreakMode::ByClipping);
    EXPECT_EQ(paragraph.tighteningFactorForTruncation(), 0.5f);

    const QTextBlockFormat block = normal.attributedString("x").paragraphFormat();
    EXPECT_EQ(block.leftMargin(), 4);
    EXPECT_EQ(block.rightMargin(), 6);
    EXPECT_EQ(block.alignment(), Qt::AlignHCenter);
}

TEST(CustomButton, TheCursorFollowsUseCursor)
{
    QWidget window;
    auto* button = new CustomButton(&window);
    button->setUseCursor(QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    button->setUseCursor(std::nullopt);
    // Without this attribute a Qt widget uses its parent's cursor, so clearing the option hands
    // the choice back instead of forcing an arrow.
    EXPECT_FALSE(button->testAttribute(Qt::WA_SetCursor));
}

TEST(CustomButton, ItPaintsItsTitleInTheStylesColourAndItsAlternateTitleWhilePressed)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* button = new CustomButton(&window);
    QFont font("DejaVu Sans");
    // Large bold strokes give many fully covered pixels, enough to pass the count of 100 without
    // depending on the exact shape of the glyphs.
    font.setPixelSize(30);
    font.setBold(true);
    button->awakeFromNib();
    button->applyStyleModifier(*CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { Modifier::font(font), Modifier::textColor(Qt::red), Modifier::alternateTextColor(Qt::blue) }));
    button->setTitle("IIIIII");
    button->setGeometry(0, 0, 200, 60);
    ASSERT_TRUE(kittest::showActive(window));

    // Grabs the window anew on each call, so a count after setDown shows the pressed state and not
    // an older picture.
    auto count = [&](auto predicate) {
        const QImage image = kittest::grabImage(window);
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += predicate(image.pixelColor(x, y)) ? 1 : 0;
        return found;
    };
    // The limits leave out blended edges: red covering half a pixel over white has green and blue
    // near 128, well above 60.
    auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    auto isBlue = [](const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    EXPECT_GT(count(isRed), 100);
    EXPECT_EQ(count(isBlue), 0);
    button->setDown(true);
    // Zero red pixels matters as much as the blue ones: the alternate title must replace the
    // normal one, not be painted over it.
    EXPECT_EQ(count(isRed), 0);
    EXPECT_GT(count(isBlue), 100);
}

} // namespace
