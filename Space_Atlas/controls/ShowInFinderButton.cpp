/*
 * Gives a button the look of a link. The cursor is set after the base class has done its own nib
 * set-up, while the title's look is put together on each request from a shared text style and
 * small modifiers.
 */
#include "Space_Atlas/controls/ShowInFinderButton.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

ShowInFinderButton::ShowInFinderButton(QWidget* parent)
    : CustomButton(parent)
{
}

void ShowInFinderButton::awakeFromNib()
{
    CustomButton::awakeFromNib();
    setUseCursor(QCursor(Qt::PointingHandCursor));
}

CustomButtonStyleModifierPtr ShowInFinderButton::styleModifier() const
{
    using Modifier = CustomButtonStyleDefaultModifier;
    // Each added modifier carries one aspect: title colour, alternate title colour, baseline
    // offset.
    return CompoundCustomButtonStyleModifier::initWithModifiers({
        FigmaTextStyle(FigmaTextStyle::style3).buttonStyle(),
        std::make_shared<Modifier>(Modifier::textColor(FigmaColor(FigmaColor::blue_link).color())),
        std::make_shared<Modifier>(
            Modifier::alternateTextColor(FigmaColor(FigmaColor::blue_link_click).color())),
        std::make_shared<Modifier>(Modifier::baseLineOffset(-0.5F)),
    });
}
