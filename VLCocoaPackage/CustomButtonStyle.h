#pragma once

#include "VLCocoaPackage/CustomButtonAttributedStringGenerator.h"
#include "VLCocoaPackage/Image.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"
#include "VLCocoaPackage/Shadow.h"

#include <QColor>
#include <QFont>

#include <memory>
#include <optional>

// How a button cell's background is drawn; the numbers are the platform's.
enum class CellBackgroundStyle { Normal = 0, Emphasized = 1, Raised = 2, Lowered = 3 };

// The whole look of one kit button. The button owns one and never replaces it; modifiers
// and application code change its fields in place, and configureGenerators() hands them
// to the button's two title generators.
class CustomButtonStyle {
public:
    using TextAlignment = TextAttributes::TextAlignment;
    using LineBreakMode = TextAttributes::LineBreakMode;

    const std::optional<QFont>& font() const { return m_font; }
    void setFont(std::optional<QFont> font) { m_font = std::move(font); }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    std::optional<QColor> alternateTextColor() const { return m_alternateTextColor; }
    void setAlternateTextColor(std::optional<QColor> color) { m_alternateTextColor = color; }
    float fontBaselineOffset() const { return m_fontBaselineOffset; }
    void setFontBaselineOffset(float offset) { m_fontBaselineOffset = offset; }
    // The sixth letter of this name is the Cyrillic capital Es (U+0421), as the design
    // spells it; the Latin-spelled pair below is the same field.
    qreal horizontalСontentSizeIncrease() const { return m_horizontalContentSizeIncrease; }
    void setHorizontalСontentSizeIncrease(qreal increase) { m_horizontalContentSizeIncrease = increase; }
    qreal horizontalContentSizeIncrease() const { return m_horizontalContentSizeIncrease; }
    void setHorizontalContentSizeIncrease(qreal increase) { m_horizontalContentSizeIncrease = increase; }
    std::optional<qreal> minContentWidth() const { return m_minContentWidth; }
    void setMinContentWidth(std::optional<qreal> width) { m_minContentWidth = width; }
    qreal headIndent() const { return m_headIndent; }
    void setHeadIndent(qreal indent) { m_headIndent = indent; }
    qreal tailIndent() const { return m_tailIndent; }
    void setTailIndent(qreal indent) { m_tailIndent = indent; }
    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment) { m_alignment = alignment; }
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode) { m_lineBreakMode = mode; }
    bool allowsDefaultTighteningForTruncation() const { return m_allowsDefaultTighteningForTruncation; }
    void setAllowsDefaultTighteningForTruncation(bool allows)
    {
        m_allowsDefaultTighteningForTruncation = allows;
    }
    float tighteningFactorForTruncation() const { return m_tighteningFactorForTruncation; }
    void setTighteningFactorForTruncation(float factor) { m_tighteningFactorForTruncation = factor; }
    qreal alphaValueForDisabledState() const { return m_alphaValueForDisabledState; }
    void setAlphaValueForDisabledState(qreal alpha) { m_alphaValueForDisabledState = alpha; }
    const ImagePtr& image() const { return m_image; }
    void setImage(ImagePtr image) { m_image = std::move(image); }
    const ImagePtr& alternateImage() const { return m_alternateImage; }
    void setAlternateImage(ImagePtr image) { m_alternateImage = std::move(image); }
    CellBackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    void setBackgroundStyle(CellBackgroundStyle style) { m_backgroundStyle = style; }
    // A TextAttributes::UnderlineStyle mask.
    int underlineStyle() const { return m_underlineStyle; }
    void setUnderlineStyle(int style) { m_underlineStyle = style; }
    std::optional<float> kern() const { return m_kern; }
    void setKern(std::optional<float> kern) { m_kern = kern; }
    const std::optional<Shadow>& shadow() const { return m_shadow; }
    void setShadow(std::optional<Shadow> shadow) { m_shadow = std::move(shadow); }
    const std::optional<Shadow>& alternateShadow() const { return m_alternateShadow; }
    void setAlternateShadow(std::optional<Shadow> shadow) { m_alternateShadow = std::move(shadow); }
    // The one paragraph style both generators share; rebuilt at each configuration.
    const std::shared_ptr<MutableParagraphStyle>& paragraphStyle() const { return m_paragraphStyle; }
    void setParagraphStyle(std::shared_ptr<MutableParagraphStyle> style)
    {
        m_paragraphStyle = std::move(style);
    }

    // Writes the style into its paragraph style and into the two generators. An unset
    // font or kern leaves the generators' own; colours, offsets, underline and shadows
    // are always written.
    void configureGenerators(
        CustomButtonAttributedStringGenerator& normal, CustomButtonAttributedStringGenerator& alternate);

private:
    std::optional<QFont> m_font;
    QColor m_textColor = Qt::black;
    std::optional<QColor> m_alternateTextColor;
    float m_fontBaselineOffset = 0;
    qreal m_horizontalContentSizeIncrease = 0;
    std::optional<qreal> m_minContentWidth;
    qreal m_headIndent = 0;
    qreal m_tailIndent = 0;
    TextAlignment m_alignment = TextAlignment::Natural;
    LineBreakMode m_lineBreakMode = LineBreakMode::ByClipping;
    bool m_allowsDefaultTighteningForTruncation = false;
    float m_tighteningFactorForTruncation = 1.0f;
    qreal m_alphaValueForDisabledState = 0.5;
    ImagePtr m_image;
    ImagePtr m_alternateImage;
    CellBackgroundStyle m_backgroundStyle = CellBackgroundStyle::Normal;
    int m_underlineStyle = TextAttributes::UnderlineStyle::None;
    std::optional<float> m_kern;
    std::optional<Shadow> m_shadow;
    std::optional<Shadow> m_alternateShadow;
    std::shared_ptr<MutableParagraphStyle> m_paragraphStyle = std::make_shared<MutableParagraphStyle>();
};

using CustomButtonStylePtr = std::shared_ptr<CustomButtonStyle>;
