/*
 * Records image changes and writes them to a style, either alone or as part of refreshing a whole
 * button.
 */
#include "VLCocoaPackage/CustomButtonImageModifier.h"

#include "VLCocoaPackage/CustomButton.h"
#include "VLCocoaPackage/CustomButtonStyle.h"

void CustomButtonImageModifier::setImage(ImagePtr image)
{
    m_image = std::move(image);
    m_imageWasChanged = true;
}

void CustomButtonImageModifier::setAlternateImage(ImagePtr image)
{
    m_alternateImage = std::move(image);
    m_alternateImageWasChanged = true;
}

void CustomButtonImageModifier::apply(CustomButtonStyle& style) const
{
    if (m_imageWasChanged)
        style.setImage(m_image);
    if (m_alternateImageWasChanged)
        style.setAlternateImage(m_alternateImage);
}

void CustomButtonImageModifier::applyTo(CustomButton& button) const
{
    // The style is written first because the generators are configured from it; the appearance is
    // updated last, once style and generators are both current.
    apply(button.buttonStyle());
    button.buttonStyle().text().configureGenerators(*button.normalMarkup(), *button.alternateMarkup());
    button.updateAppearance();
}
