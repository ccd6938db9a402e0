/*
 * Gives a button its look in two parts: awakeFromNib() names the images, and styleModifier()
 * combines a text style, a colour, side margins and a small baseline shift for the title.
 */
#include "Space_Atlas/controls/MessagePopoverActionButton.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"

MessagePopoverActionButton::MessagePopoverActionButton(QWidget* parent)
    : HoverCustomButton(parent)
{
}

void MessagePopoverActionButton::awakeFromNib()
{
    // The constructor sets no images, so code that creates the button itself has to call this
    // method, as MessagePopoverController::load() does.
    HoverCustomButton::awakeFromNib();
    setImagesWithBaseName(QStringLiteral("cellAction"));
}

CustomButtonStyleModifierPtr MessagePopoverActionButton::styleModifier() const
{
    return std::make_shared<CompoundCustomButtonStyleModifier>(std::vector<CustomButtonStyleModifierPtr> {
        FigmaTextStyle(FigmaTextStyle::style23).buttonStyle(),
        std::make_shared<CustomButtonStyleDefaultModifier>(CustomButtonStyleDefaultModifier::textColor(
            FigmaColor(FigmaColor::text_main__100percents_).color())),
        std::make_shared<CustomButtonStyleDefaultModifier>(
            CustomButtonStyleDefaultModifier::textMargin(15, 15)),
        std::make_shared<CustomButtonStyleDefaultModifier>(
            CustomButtonStyleDefaultModifier::baseLineOffset(0.5f)),
    });
}
