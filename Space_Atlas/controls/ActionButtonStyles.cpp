/*
 * Builds the style modifiers for buttons whose pictures share one base name. titleModifier gives
 * the text part, which does not depend on the state, and stateModifier picks the images and title
 * colour for one state; neither keeps anything between calls.
 */
#include "Space_Atlas/controls/ActionButtonStyles.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

namespace ActionButtonStyles {

using Modifier = CustomButtonStyleDefaultModifier;
using State = HoverCustomButton::State;

CustomButtonStyleModifierPtr titleModifier()
{
    return CompoundCustomButtonStyleModifier::initWithModifiers({
        FigmaTextStyle(FigmaTextStyle::style0).buttonStyle(),
        std::make_shared<Modifier>(Modifier::textMargin(20, 20)),
        std::make_shared<Modifier>(
            Modifier::textColor(FigmaColor(FigmaColor::text_main__100percents_).color())),
        std::make_shared<Modifier>(Modifier::baseLineOffset(-0.5F)),
    });
}

CustomButtonStyleModifierPtr stateModifier(const QString& imageBaseName, State state)
{
    const QColor main = FigmaColor(FigmaColor::text_main__100percents_).color();
    // The click picture is the alternate image of both the normal and the hovered state, so it is
    // looked up once for the two.
    const ImagePtr click = Image::named(imageBaseName + QStringLiteral("_click"));
    switch (state) {
    case State::normal:
        return CompoundCustomButtonStyleModifier::fromDefaultModifiers(
            { Modifier::customImage(Image::named(imageBaseName)), Modifier::customAlternateImage(click),
                Modifier::textColor(main) });
    case State::hovered:
        return CompoundCustomButtonStyleModifier::fromDefaultModifiers(
            { Modifier::customImage(Image::named(imageBaseName + QStringLiteral("_hover"))),
                Modifier::customAlternateImage(click), Modifier::textColor(main) });
    case State::disabled: {
        const ImagePtr disabled = Image::named(imageBaseName + QStringLiteral("_disable"));
        // Both image slots get the same picture, so a disabled button has no click picture to
        // change to.
        return CompoundCustomButtonStyleModifier::fromDefaultModifiers(
            { Modifier::customImage(disabled), Modifier::customAlternateImage(disabled),
                Modifier::textColor(FigmaColor(FigmaColor::text_disable__40percents_).color()),
                Modifier::alphaValueForDisabledState(1.0) });
    }
    }
    // Reached only with a value outside the three states above; callers get a null modifier then.
    return nullptr;
}

} // namespace ActionButtonStyles
