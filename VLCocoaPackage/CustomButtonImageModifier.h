#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/Image.h"

class CustomButton;

// Changes a style's images, but only those that were written: an image never written
// leaves the style's alone, one written as none clears it. The changed flags only grow.
class CustomButtonImageModifier : public CustomButtonStyleModifier {
public:
    bool imageWasChanged() const { return m_imageWasChanged; }
    bool alternateImageWasChanged() const { return m_alternateImageWasChanged; }
    const ImagePtr& image() const { return m_image; }
    void setImage(ImagePtr image);
    const ImagePtr& alternateImage() const { return m_alternateImage; }
    void setAlternateImage(ImagePtr image);

    void apply(CustomButtonStyle& style) const override;
    // Applies to the button's style, reconfigures its generators and updates its look.
    void applyTo(CustomButton& button) const;

private:
    bool m_imageWasChanged = false;
    bool m_alternateImageWasChanged = false;
    ImagePtr m_image;
    ImagePtr m_alternateImage;
};
