/*
 * Takes the family from the platform's general font, so it follows the system, while size, weight
 * and letter spacing are fixed here.
 */
#include "Space_Atlas/controls/ViewMoreBtn.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

#include <QFontDatabase>

ViewMoreBtn::ViewMoreBtn(QWidget* parent)
    : CustomButton(parent)
{
}

CustomButtonStyleModifierPtr ViewMoreBtn::styleModifier() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(13);
    font.setWeight(QFont::Medium);
    return CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { CustomButtonStyleDefaultModifier::font(font), CustomButtonStyleDefaultModifier::kern(-0.3F) });
}
