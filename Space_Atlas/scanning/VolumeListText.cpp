/*
 * Turns text into attributed strings: styled escapes plain text and hands it to styledMarkup,
 * which builds a styler for the given look and converts the markup.
 */
#include "Space_Atlas/scanning/VolumeListText.h"

#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"

namespace VolumeListText {

AttributedString styledMarkup(
    const QString& markup, FigmaColor color, FigmaTextStyle style, TextAttributes::TextAlignment alignment)
{
    // The empty optional passes no kern, leaving the style's own.
    const auto styler = TextStyleApplierGenerator::generate(
        color, style, std::nullopt, alignment, TextAttributes::LineBreakMode::ByTruncatingTail);
    return styler->convertString(markup);
}

AttributedString styled(
    const QString& plainText, FigmaColor color, FigmaTextStyle style, TextAttributes::TextAlignment alignment)
{
    // Names may hold "<" or "&": escaped, they show as themselves.
    return styledMarkup(MarkupBridge::prepareString(plainText), color, style, alignment);
}

} // namespace VolumeListText
