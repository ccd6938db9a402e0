/*
 * Maps the app's own alignments and line-break modes onto Qt block formats. The mode is kept as a
 * custom property, because Qt's non-breakable flag alone can't tell clipping from the truncating
 * modes.
 */
#include "Space_Atlas/texts/ParagraphStyle.h"

#include "Space_Atlas/texts/TextFormats.h"

namespace ParagraphStyle {

Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::left:
        // AlignAbsolute keeps the text on the left in right-to-left layouts too, where Qt would
        // otherwise mirror it.
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlignment::center:
        return Qt::AlignHCenter;
    case TextAlignment::right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlignment::justified:
        return Qt::AlignJustify;
    case TextAlignment::natural:
        return Qt::AlignLeading;
    }
    return Qt::AlignLeading;
}

QTextBlockFormat make(TextAlignment alignment, std::optional<double> lineHeight, LineBreakMode lineBreakMode)
{
    QTextBlockFormat format;
    format.setAlignment(qtAlignment(alignment));
    if (lineHeight)
        format.setLineHeight(*lineHeight, QTextBlockFormat::FixedHeight);
    setLineBreakMode(format, lineBreakMode);
    return format;
}

LineBreakMode lineBreakMode(const QTextBlockFormat& format)
{
    // A format that never had a mode set reads as word wrapping.
    if (!format.hasProperty(TextFormats::LineBreakModeProperty))
        return LineBreakMode::wordWrapping;
    return LineBreakMode(format.intProperty(TextFormats::LineBreakModeProperty));
}

void setLineBreakMode(QTextBlockFormat& format, LineBreakMode mode)
{
    // The property holds the enumerator's number, so the flag below must be updated with it.
    format.setProperty(TextFormats::LineBreakModeProperty, int(mode));
    format.setNonBreakableLines(mode != LineBreakMode::wordWrapping && mode != LineBreakMode::charWrapping);
}

} // namespace ParagraphStyle
