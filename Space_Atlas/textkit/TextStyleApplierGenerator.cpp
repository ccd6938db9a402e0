/*
 * Builds a styler whose default tag carries the whole text style. generate() resolves the colour,
 * generateWithColor() resolves the font, kern and line height, and generateWithFont() writes them
 * all into a new bridge.
 */
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"

#include "VLCocoaPackage/MutableParagraphStyle.h"

std::shared_ptr<MarkupBridge> TextStyleApplierGenerator::generate(FigmaColor color, FigmaTextStyle style,
    std::optional<float> kern, TextAlignment alignment, LineBreakMode lineBreakMode)
{
    return generateWithColor(color.color(), style, kern, alignment, lineBreakMode);
}

std::shared_ptr<MarkupBridge> TextStyleApplierGenerator::generateWithColor(const QColor& color,
    FigmaTextStyle style, std::optional<float> kern, TextAlignment alignment, LineBreakMode lineBreakMode)
{
    const TextStyleData record = style.data();
    // An explicit kern replaces both parts, so 0 turns spacing off altogether. Otherwise a style
    // kern of 0.5 with a correction of -0.25 gives 0.25, and a style without a kern gets the
    // correction alone.
    const float designKern = kern ? *kern : record.kern.value_or(0.0f) + style.kernCorrection();
    return generateWithFont(color, record.font(), designKern, record.lineHeight, alignment, lineBreakMode);
}

std::shared_ptr<MarkupBridge> TextStyleApplierGenerator::generateWithFont(const QColor& color,
    const QFont& font, std::optional<float> kern, std::optional<double> lineHeight, TextAlignment alignment,
    LineBreakMode lineBreakMode)
{
    auto bridge = std::make_shared<MarkupBridge>();
    const QString tag = MarkupBridge::defaultTagString();
    bridge->setParagraphStyle(paragraphStyle(alignment, lineHeight, lineBreakMode), tag);
    bridge->setFont(font, tag);
    bridge->setForegroundColor(color, tag);
    // Left unset only when generateWithFont() is called directly without a kern; the other two
    // always pass a value.
    if (kern)
        bridge->setKern(*kern, tag);
    return bridge;
}

QTextBlockFormat TextStyleApplierGenerator::paragraphStyle(
    TextAlignment alignment, std::optional<double> lineHeight, LineBreakMode lineBreakMode)
{
    MutableParagraphStyle paragraph = MutableParagraphStyle::defaultParagraphStyle();
    paragraph.setAlignment(alignment);
    paragraph.setLineBreakMode(lineBreakMode);
    QTextBlockFormat format = paragraph.blockFormat();
    // A fixed height does not grow with the font; without one the block format keeps the line
    // height it came with.
    if (lineHeight)
        format.setLineHeight(*lineHeight, QTextBlockFormat::FixedHeight);
    return format;
}
