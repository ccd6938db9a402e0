#pragma once

#include "VLCocoaPackage/CustomButtonAttributedStringGenerator.h"
#include "VLCocoaPackage/MutableParagraphStyle.h"
#include "VLCocoaPackage/Shadow.h"

#include <QColor>
#include <QFont>

#include <memory>
#include <optional>

// How a kit button's titles are written: font, colours, baseline, paragraph and shadows.
// configureGenerators() hands them to the button's two title generators, the title's and
// the alternate title's shown while pressed.
class CustomButtonTextStyle {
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
    qreal m_headIndent = 0;
    qreal m_tailIndent = 0;
    TextAlignment m_alignment = TextAlignment::Natural;
    LineBreakMode m_lineBreakMode = LineBreakMode::ByClipping;
    bool m_allowsDefaultTighteningForTruncation = false;
    float m_tighteningFactorForTruncation = 1.0f;
    int m_underlineStyle = TextAttributes::UnderlineStyle::None;
    std::optional<float> m_kern;
    std::optional<Shadow> m_shadow;
    std::optional<Shadow> m_alternateShadow;
    std::shared_ptr<MutableParagraphStyle> m_paragraphStyle = std::make_shared<MutableParagraphStyle>();
};
