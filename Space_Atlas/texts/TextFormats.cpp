/*
 * Applies fonts, kerning and underlines to Qt character formats while keeping the attributes Qt
 * can't express. Kern and underline mask are stored as custom properties beside the Qt settings
 * that draw them, so both have to be written together.
 */
#include "Space_Atlas/texts/TextFormats.h"

#include <QTextCharFormat>

namespace TextFormats {

namespace {

QTextCharFormat::UnderlineStyle qtUnderlineStyle(int mask)
{
    namespace Underline = TextAttributes::UnderlineStyle;
    // The low byte decides first: if it equals None, pattern bits are ignored.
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

void setFont(QTextCharFormat& format, const QFont& font)
{
    // Spacing is saved first because setFont with FontPropertiesAll overwrites it with the font's
    // own.
    const bool hadSpacing = format.hasProperty(QTextFormat::FontLetterSpacing);
    const QVariant spacing = format.property(QTextFormat::FontLetterSpacing);
    const QVariant spacingType = format.property(QTextFormat::FontLetterSpacingType);
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    // Without this, a format that had no spacing would gain the font's, and kern() could report a
    // value nobody set.
    format.clearProperty(QTextFormat::FontLetterSpacing);
    format.clearProperty(QTextFormat::FontLetterSpacingType);
    if (hadSpacing) {
        format.setProperty(QTextFormat::FontLetterSpacing, spacing);
        format.setProperty(QTextFormat::FontLetterSpacingType, spacingType);
    }
}

void setKern(QTextCharFormat& format, float kern)
{
    format.setProperty(TextAttributes::KernProperty, kern);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(kern);
}

std::optional<float> kern(const QTextCharFormat& format)
{
    // Percentage spacing isn't a kern distance, so it counts as no kern. An explicit kern of 0 is
    // still returned as 0.
    if (!format.hasProperty(QTextFormat::FontLetterSpacing)
        || format.fontLetterSpacingType() != QFont::AbsoluteSpacing)
        return std::nullopt;
    return float(format.fontLetterSpacing());
}

void setUnderlineStyleMask(QTextCharFormat& format, int mask)
{
    format.setProperty(TextAttributes::UnderlineStyleMaskProperty, mask);
    format.setUnderlineStyle(qtUnderlineStyle(mask));
}

} // namespace TextFormats
