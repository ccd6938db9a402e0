/*
 * Holds one optional value per text attribute until attributedString() turns them into a title.
 * The setters only store, so a change shows in strings built afterwards. An empty optional leaves
 * its attribute out of the format, which is not the same as a zero: a kern of 0 is still written.
 */
#pragma once

#include "VLCocoaPackage/CustomButtonAttributedStringGenerator.h"

// The kit's own title generator: the text taken literally, with exactly the attributes
// that are set over its whole length.
class EmptyCustomButtonAttributedStringGenerator : public CustomButtonAttributedStringGenerator {
public:
    std::optional<QFont> font() const override { return m_font; }
    void setFont(std::optional<QFont> font) override { m_font = std::move(font); }
    std::optional<QColor> foregroundColor() const override { return m_foregroundColor; }
    void setForegroundColor(std::optional<QColor> color) override { m_foregroundColor = color; }
    std::optional<float> baselineOffset() const override { return m_baselineOffset; }
    void setBaselineOffset(std::optional<float> offset) override { m_baselineOffset = offset; }
    std::optional<int> underlineStyle() const override { return m_underlineStyle; }
    // The number is handed on as an underline style mask, not as a Qt underline style.
    void setUnderlineStyle(std::optional<int> style) override { m_underlineStyle = style; }
    // The style object is shared, not copied, so a change made through this pointer reaches the
    // strings built later without another setParagraphStyle().
    std::shared_ptr<MutableParagraphStyle> paragraphStyle() const override { return m_paragraphStyle; }
    void setParagraphStyle(std::shared_ptr<MutableParagraphStyle> style) override
    {
        m_paragraphStyle = std::move(style);
    }
    std::optional<float> kern() const override { return m_kern; }
    void setKern(std::optional<float> kern) override { m_kern = kern; }
    std::optional<Shadow> shadow() const override { return m_shadow; }
    void setShadow(std::optional<Shadow> shadow) override { m_shadow = shadow; }

    AttributedString attributedString(const QString& text) const override;
    // Returned unchanged because this generator reads no markup, so no character has a special
    // meaning to escape.
    QString escapedText(const QString& text) const override { return text; }

private:
    std::optional<QFont> m_font;
    std::optional<QColor> m_foregroundColor;
    std::optional<float> m_baselineOffset;
    std::optional<int> m_underlineStyle;
    std::shared_ptr<MutableParagraphStyle> m_paragraphStyle;
    std::optional<float> m_kern;
    std::optional<Shadow> m_shadow;
};
