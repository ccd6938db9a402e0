#include "VLCocoaPackage/EmptyCustomButtonAttributedStringGenerator.h"

#include <QFontMetricsF>
#include <QGuiApplication>

namespace {

QTextCharFormat::UnderlineStyle qtUnderlineStyle(int mask)
{
    namespace Underline = TextAttributes::UnderlineStyle;
    if ((mask & 0xFF) == Underline::None)
        return QTextCharFormat::NoUnderline;
    switch (mask & 0x0700) {
    case Underline::PatternDot:
        return QTextCharFormat::DotLine;
    case Underline::PatternDash:
        return QTextCharFormat::DashUnderline;
    case Underline::PatternDashDot:
        return QTextCharFormat::DashDotLine;
    case Underline::PatternDashDotDot:
        return QTextCharFormat::DashDotDotLine;
    default:
        return QTextCharFormat::SingleUnderline;
    }
}

} // namespace

AttributedString EmptyCustomButtonAttributedStringGenerator::attributedString(const QString& text) const
{
    QTextCharFormat format;
    if (m_font)
        format.setFont(*m_font, QTextCharFormat::FontPropertiesAll);
    if (m_foregroundColor)
        format.setForeground(*m_foregroundColor);
    if (m_baselineOffset) {
        format.setProperty(TextAttributes::BaselineOffsetPointsProperty, *m_baselineOffset);
        // Qt moves the baseline by a percentage of the font height.
        const qreal height = QFontMetricsF(m_font.value_or(QGuiApplication::font())).height();
        if (height > 0)
            format.setBaselineOffset(*m_baselineOffset / height * 100);
    }
    if (m_underlineStyle) {
        format.setProperty(TextAttributes::UnderlineStyleMaskProperty, *m_underlineStyle);
        format.setUnderlineStyle(qtUnderlineStyle(*m_underlineStyle));
    }
    if (m_kern) {
        format.setProperty(TextAttributes::KernProperty, *m_kern);
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(*m_kern);
    }
    if (m_shadow)
        format.setProperty(TextAttributes::ShadowProperty, QVariant::fromValue(*m_shadow));

    AttributedString result(text, format);
    if (m_paragraphStyle)
        result.setParagraphFormat(m_paragraphStyle->blockFormat());
    return result;
}
