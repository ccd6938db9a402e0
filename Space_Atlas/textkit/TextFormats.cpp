/*
 * Applies a font to a character format around its kern, and reads that kern back.
 */
#include "Space_Atlas/textkit/TextFormats.h"

#include <QTextCharFormat>

namespace TextFormats {

void setFont(QTextCharFormat& format, const QFont& font)
{
    const bool hadSpacing = format.hasProperty(QTextFormat::FontLetterSpacing);
    const QVariant spacing = format.property(QTextFormat::FontLetterSpacing);
    const QVariant spacingType = format.property(QTextFormat::FontLetterSpacingType);
    // FontPropertiesAll also writes the font's own letter spacing, which is why the old values
    // were read first.
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.clearProperty(QTextFormat::FontLetterSpacing);
    format.clearProperty(QTextFormat::FontLetterSpacingType);
    // A format that had no spacing ends with none, so kern() does not report the font's.
    if (hadSpacing) {
        format.setProperty(QTextFormat::FontLetterSpacing, spacing);
        format.setProperty(QTextFormat::FontLetterSpacingType, spacingType);
    }
}

std::optional<float> kern(const QTextCharFormat& format)
{
    // Percentage spacing is no length, so it counts as no kern.
    if (!format.hasProperty(QTextFormat::FontLetterSpacing)
        || format.fontLetterSpacingType() != QFont::AbsoluteSpacing)
        return std::nullopt;
    return float(format.fontLetterSpacing());
}

} // namespace TextFormats
