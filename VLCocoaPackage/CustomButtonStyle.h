#pragma once

#include "VLCocoaPackage/CustomButtonTextStyle.h"
#include "VLCocoaPackage/Image.h"

#include <memory>
#include <optional>

// How a button cell's background is drawn; the numbers are the platform's.
enum class CellBackgroundStyle { Normal = 0, Emphasized = 1, Raised = 2, Lowered = 3 };

// The whole look of one kit button: how its titles are written (the text style), its
// images, how its content size grows, its background and its disabled alpha. The button
// owns one and never replaces it; modifiers and application code change its fields in
// place.
class CustomButtonStyle {
public:
    CustomButtonTextStyle& text() { return m_text; }
    const CustomButtonTextStyle& text() const { return m_text; }

    // The sixth letter of this name is the Cyrillic capital Es (U+0421), as the design
    // spells it; the Latin-spelled pair below is the same field.
    qreal horizontalСontentSizeIncrease() const { return m_horizontalContentSizeIncrease; }
    void setHorizontalСontentSizeIncrease(qreal increase) { m_horizontalContentSizeIncrease = increase; }
    qreal horizontalContentSizeIncrease() const { return m_horizontalContentSizeIncrease; }
    void setHorizontalContentSizeIncrease(qreal increase) { m_horizontalContentSizeIncrease = increase; }
    std::optional<qreal> minContentWidth() const { return m_minContentWidth; }
    void setMinContentWidth(std::optional<qreal> width) { m_minContentWidth = width; }
    qreal alphaValueForDisabledState() const { return m_alphaValueForDisabledState; }
    void setAlphaValueForDisabledState(qreal alpha) { m_alphaValueForDisabledState = alpha; }
    const ImagePtr& image() const { return m_image; }
    void setImage(ImagePtr image) { m_image = std::move(image); }
    const ImagePtr& alternateImage() const { return m_alternateImage; }
    void setAlternateImage(ImagePtr image) { m_alternateImage = std::move(image); }
    CellBackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    void setBackgroundStyle(CellBackgroundStyle style) { m_backgroundStyle = style; }

private:
    CustomButtonTextStyle m_text;
    qreal m_horizontalContentSizeIncrease = 0;
    std::optional<qreal> m_minContentWidth;
    qreal m_alphaValueForDisabledState = 0.5;
    ImagePtr m_image;
    ImagePtr m_alternateImage;
    CellBackgroundStyle m_backgroundStyle = CellBackgroundStyle::Normal;
};

using CustomButtonStylePtr = std::shared_ptr<CustomButtonStyle>;
