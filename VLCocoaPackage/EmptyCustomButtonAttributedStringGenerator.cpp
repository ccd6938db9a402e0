/*
 * Collects the attributes that are set into one character format, lays it over the whole text,
 * then applies the paragraph format to the finished string.
 */
#include "VLCocoaPackage/EmptyCustomButtonAttributedStringGenerator.h"

#include <QGuiApplication>

AttributedString EmptyCustomButtonAttributedStringGenerator::attributedString(const QString& text) const
{
    QTextCharFormat format;
    if (m_font)
        format.setFont(*m_font, QTextCharFormat::FontPropertiesAll);
    if (m_foregroundColor)
        format.setForeground(*m_foregroundColor);
    if (m_baselineOffset) {
        // The offset is kept twice: in points as given, and as Qt's own baseline offset, which
        // needs a font; the application font stands in when none is set.
        format.setProperty(TextAttributes::BaselineOffsetPointsProperty, *m_baselineOffset);
        TextAttributes::setQtBaselineOffset(
            format, *m_baselineOffset, m_font.value_or(QGuiApplication::font()));
    }
    if (m_underlineStyle)
        TextAttributes::setUnderlineStyleMask(format, *m_underlineStyle);
    if (m_kern)
        TextAttributes::setKern(format, *m_kern);
    if (m_shadow)
        format.setProperty(TextAttributes::ShadowProperty, QVariant::fromValue(*m_shadow));

    AttributedString result(text, format);
    if (m_paragraphStyle)
        result.setParagraphFormat(m_paragraphStyle->blockFormat());
    return result;
}
