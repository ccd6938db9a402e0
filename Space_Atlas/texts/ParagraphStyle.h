#pragma once

#include <QTextBlockFormat>
#include <optional>

enum class TextAlignment { left, center, right, justified, natural };

enum class LineBreakMode {
    wordWrapping,
    charWrapping,
    clipping,
    truncatingHead,
    truncatingTail,
    truncatingMiddle
};

// Paragraph styles as QTextBlockFormat: the alignment, a fixed line height in design points,
// and the line-break mode (the wrapping modes wrap; the others keep one line, which the view
// clips or elides on the side the mode names).
namespace ParagraphStyle {

Qt::Alignment qtAlignment(TextAlignment alignment);
QTextBlockFormat make(TextAlignment alignment, std::optional<double> lineHeight, LineBreakMode lineBreakMode);
LineBreakMode lineBreakMode(const QTextBlockFormat& format);
void setLineBreakMode(QTextBlockFormat& format, LineBreakMode mode);

} // namespace ParagraphStyle
