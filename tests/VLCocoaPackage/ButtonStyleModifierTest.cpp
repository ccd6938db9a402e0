/*
 * Builds lists of style modifiers, applies them to a button style or a live button, and reads the
 * fields back to pin down what one application may change. A small helper wraps a list in a
 * compound, which applies its entries in list order, so a later entry overrides an earlier one on
 * the same field. Some tests apply several lists to one style, so values from one call are still
 * there for the next. The image modifier is tested apart, because it writes only the images that
 * were set on it and can also act on a button.
 */
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButton.h"
#include "VLCocoaPackage/CustomButtonImageModifier.h"
#include "VLCocoaPackage/CustomButtonStyle.h"

#include "KitWindowTesting.h"

#include <gtest/gtest.h>

namespace {

using Modifier = CustomButtonStyleDefaultModifier;

// The helper keeps no reference to the compound after the call, so what the tests read later must
// have been stored in the style.
void apply(CustomButtonStyle& style, const std::vector<Modifier>& modifiers)
{
    CompoundCustomButtonStyleModifier::fromDefaultModifiers(modifiers)->apply(style);
}

TEST(ButtonStyleModifiers, ALaterModifierWins)
{
    CustomButtonStyle style;
    const QFont a("DejaVu Sans");
    const QFont b("DejaVu Serif");
    apply(style, { Modifier::font(a), Modifier::font(b) });
    EXPECT_EQ(style.text().font(), b);

    apply(style, { Modifier::textMargin(4, 6) });
    EXPECT_EQ(style.text().headIndent(), 4);
    EXPECT_EQ(style.text().tailIndent(), 6);
    // The margin entry writes 4 and 6, then the tail entry replaces 6 with 0 and leaves the head
    // at 4. Zero counts as a written value, not as unset.
    apply(style, { Modifier::textMargin(4, 6), Modifier::customTailIndent(0) });
    EXPECT_EQ(style.text().headIndent(), 4);
    EXPECT_EQ(style.text().tailIndent(), 0);
}

TEST(ButtonStyleModifiers, EachCaseWritesItsField)
{
    CustomButtonStyle style;
    const ImagePtr image = kittest::solidImage(Qt::red, { 4, 4 });
    Shadow shadow;
    shadow.blurRadius = 2;
    apply(style,
        { Modifier::kern(0.5f), Modifier::baseLineOffset(1.5f), Modifier::textColor(Qt::red),
            Modifier::alternateTextColor(Qt::blue), Modifier::alphaValueForDisabledState(0.25),
            Modifier::customHeadIndent(3), Modifier::tighteningFactorForTruncation(0.2f),
            Modifier::customImage(image), Modifier::customAlternateImage(image), Modifier::shadow(shadow),
            Modifier::alternateShadow(shadow),
            Modifier::underlineStyle(TextAttributes::UnderlineStyle::Single) });
    EXPECT_EQ(style.text().kern(), 0.5f);
    EXPECT_EQ(style.text().fontBaselineOffset(), 1.5f);
    EXPECT_EQ(style.text().textColor(), QColor(Qt::red));
    EXPECT_EQ(style.text().alternateTextColor(), QColor(Qt::blue));
    EXPECT_EQ(style.alphaValueForDisabledState(), 0.25);
    EXPECT_EQ(style.text().headIndent(), 3);
    // 0.2 has no exact binary form, so the check uses the same float literal; a double 0.2 would
    // differ even after a correct write.
    EXPECT_EQ(style.text().tighteningFactorForTruncation(), 0.2f);
    EXPECT_EQ(style.image(), image);
    EXPECT_EQ(style.alternateImage(), image);
    EXPECT_EQ(style.text().shadow(), shadow);
    EXPECT_EQ(style.text().alternateShadow(), shadow);
    EXPECT_EQ(style.text().underlineStyle(), TextAttributes::UnderlineStyle::Single);

    // The style still holds the images from the list above, so these checks pass only if null is
    // written over them like any other value.
    apply(style, { Modifier::customImage(nullptr), Modifier::customAlternateImage(nullptr) });
    EXPECT_EQ(style.image(), nullptr);
    EXPECT_EQ(style.alternateImage(), nullptr);
}

TEST(ButtonStyleModifiers, AnEmptyListChangesNothing)
{
    CustomButtonStyle style;
    style.text().setHeadIndent(2);
    style.text().setTextColor(Qt::green);
    // An empty list and a default-constructed compound must behave alike, and neither may fill in
    // a default for the font or image that was never set.
    CompoundCustomButtonStyleModifier::fromDefaultModifiers({})->apply(style);
    CompoundCustomButtonStyleModifier().apply(style);
    EXPECT_EQ(style.text().headIndent(), 2);
    EXPECT_EQ(style.text().textColor(), QColor(Qt::green));
    EXPECT_EQ(style.text().font(), std::nullopt);
    EXPECT_EQ(style.image(), nullptr);
}

TEST(ButtonStyleModifiers, CompoundsNestAndKeepTheirOrder)
{
    CustomButtonStyle style;
    const auto inner
        = CompoundCustomButtonStyleModifier::fromDefaultModifiers({ Modifier::customHeadIndent(1) });
    // The same inner compound stands on both sides of a plain entry, so the indent goes 1, 9, 1. A
    // final 1 shows that the repeated entry is applied again and that nesting does not change the
    // order.
    const auto outer = CompoundCustomButtonStyleModifier::initWithModifiers(
        { inner, std::make_shared<Modifier>(Modifier::customHeadIndent(9)), inner });
    outer->apply(style);
    EXPECT_EQ(style.text().headIndent(), 1);
}

TEST(CustomButtonImageModifier, OnlyWrittenImagesChangeAndTheFlagsStay)
{
    CustomButtonStyle style;
    const ImagePtr image = kittest::solidImage(Qt::red, { 4, 4 });
    const ImagePtr alternate = kittest::solidImage(Qt::blue, { 4, 4 });
    style.setImage(image);
    style.setAlternateImage(alternate);

    CustomButtonImageModifier untouched;
    untouched.apply(style);
    EXPECT_EQ(style.image(), image);
    EXPECT_EQ(style.alternateImage(), alternate);

    // Setting null is a write, unlike never calling the setter: the image is cleared while the
    // alternate image, which was not touched, stays.
    CustomButtonImageModifier clearing;
    clearing.setImage(nullptr);
    clearing.apply(style);
    EXPECT_EQ(style.image(), nullptr);
    EXPECT_EQ(style.alternateImage(), alternate);

    // The flag records that the setter was called, not that the value differs: here the image ends
    // as null, just as it began.
    clearing.setImage(image);
    clearing.setImage(nullptr);
    EXPECT_TRUE(clearing.imageWasChanged());
    EXPECT_FALSE(clearing.alternateImageWasChanged());
}

TEST(CustomButtonImageModifier, AppliedToAButtonItShowsAtOnce)
{
    CustomButton button;
    button.awakeFromNib();
    const ImagePtr image = kittest::solidImage(Qt::red, { 4, 4 });
    CustomButtonImageModifier modifier;
    modifier.setImage(image);
    // No appearance update follows, so this call alone has to bring the image into the style and
    // on to the button that shows it.
    modifier.applyTo(button);
    EXPECT_EQ(button.buttonStyle().image(), image);
    EXPECT_EQ(button.image(), image);
}

} // namespace
