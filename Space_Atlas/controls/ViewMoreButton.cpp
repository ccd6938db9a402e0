/*
 * Gets its images and its title style separately: the images are set by base name once the base
 * class has done its nib set-up, while styleModifier builds the style anew on each call.
 */
#include "Space_Atlas/controls/ViewMoreButton.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

ViewMoreButton::ViewMoreButton(QWidget* parent)
    : HoverCustomButton(parent)
{
}

void ViewMoreButton::awakeFromNib()
{
    HoverCustomButton::awakeFromNib();
    setImagesWithBaseName(QStringLiteral("viewMore_btn"));
}

CustomButtonStyleModifierPtr ViewMoreButton::styleModifier() const
{
    using Modifier = CustomButtonStyleDefaultModifier;
    // Adds side margins, a title colour and a baseline offset to the shared text style.
    return CompoundCustomButtonStyleModifier::initWithModifiers({
        FigmaTextStyle(FigmaTextStyle::style3).buttonStyle(),
        std::make_shared<Modifier>(Modifier::textMargin(20, 20)),
        std::make_shared<Modifier>(
            Modifier::textColor(FigmaColor(FigmaColor::text_main__100percents_).color())),
        std::make_shared<Modifier>(Modifier::baseLineOffset(0.5F)),
    });
}
