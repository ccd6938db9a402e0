/*
 * Lays styled text out in a temporary QTextDocument, to measure it or to paint it through the
 * document's layout. Drawing turns the paragraph's line-break mode into a wrap mode, shortens a
 * single line that is too wide when the mode truncates, and lays the result out again. The shadow
 * and the text then take the same painting path, shadow first. Nothing is kept between calls.
 */
#include "VLCocoaPackage/AttributedTextDrawing.h"

#include "VLCocoaPackage/MutableParagraphStyle.h"
#include "VLCocoaPackage/Shadow.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace AttributedTextDrawing {

namespace {

using LineBreakMode = TextAttributes::LineBreakMode;

// Clipping and truncating modes both end up as NoWrap. The text width is set even then, because
// alignment needs a width to work against.
std::unique_ptr<QTextDocument> layOut(const AttributedString& text, qreal width)
{
    auto document = text.toDocument();
    const LineBreakMode mode = MutableParagraphStyle::lineBreakMode(text.paragraphFormat());
    QTextOption option = document->defaultTextOption();
    switch (mode) {
    case LineBreakMode::ByWordWrapping:
        option.setWrapMode(QTextOption::WordWrap);
        break;
    case LineBreakMode::ByCharWrapping:
        option.setWrapMode(QTextOption::WrapAnywhere);
        break;
    default:
        option.setWrapMode(QTextOption::NoWrap);
        break;
    }
    document->setDefaultTextOption(option);
    document->setTextWidth(width);
    return document;
}

std::optional<Qt::TextElideMode> elideMode(LineBreakMode mode)
{
    switch (mode) {
    case LineBreakMode::ByTruncatingHead:
        return Qt::ElideLeft;
    case LineBreakMode::ByTruncatingTail:
        return Qt::ElideRight;
    case LineBreakMode::ByTruncatingMiddle:
        return Qt::ElideMiddle;
    default:
        return std::nullopt;
    }
}

// The text shortened with an ellipsis to fit `width`, styled as its first character.
AttributedString elided(
    const AttributedString& text, const QTextDocument& document, qreal width, Qt::TextElideMode mode)
{
    const QTextBlockFormat paragraph = text.paragraphFormat();
    // A negative text indent counts as zero. With width 100, margins 4 and 6 and indent 10, 80 is
    // left for the text; with indent -10 it is 90.
    const qreal available
        = width - paragraph.leftMargin() - paragraph.rightMargin() - qMax<qreal>(0, paragraph.textIndent());
    const QTextCharFormat format = text.formatAt(0);
    const QFont font = format.font().resolve(document.defaultFont());
    AttributedString shortened(QFontMetricsF(font).elidedText(text.string(), mode, available), format);
    shortened.setParagraphFormat(paragraph);
    return shortened;
}

void drawDocument(QPainter& painter, QTextDocument& document, const QRectF& rect, const QPointF& offset)
{
    const qreal height = document.size().height();
    // Text 20 high in a rect 30 high starts 5 below the top; text taller than the rect starts at
    // its top and loses its lower part to the clip.
    const qreal top = height < rect.height() ? rect.top() + (rect.height() - height) / 2 : rect.top();
    painter.save();
    // Set before translate(), since the rect is in the caller's coordinates; intersecting keeps a
    // clip the caller already has.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.left() + offset.x(), top + offset.y());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

QSizeF size(const AttributedString& text)
{
    AttributedString unindented = text;
    QTextBlockFormat paragraph = text.paragraphFormat();
    paragraph.setLeftMargin(0);
    paragraph.setRightMargin(0);
    paragraph.setTextIndent(0);
    unindented.setParagraphFormat(paragraph);
    const auto document = unindented.toDocument();
    return { document->idealWidth(), document->size().height() };
}

void draw(QPainter& painter, const AttributedString& text, const QRectF& rect)
{
    if (text.isEmpty() || rect.isEmpty())
        return;
    AttributedString shown = text;
    auto document = layOut(shown, rect.width());
    const auto elide = elideMode(MutableParagraphStyle::lineBreakMode(text.paragraphFormat()));
    // The tolerance keeps a rounding error from shortening text that fits: at width 100, an ideal
    // width of 100.005 stays whole. Text with a newline is never elided, as elidedText() works on
    // one line.
    if (elide && document->idealWidth() > rect.width() + 0.01 && !text.string().contains(QLatin1Char('\n'))) {
        shown = elided(text, *document, rect.width(), *elide);
        document = layOut(shown, rect.width());
    }

    const QVariant shadowValue = shown.formatAt(0).property(TextAttributes::ShadowProperty);
    // Without a shadow property the variant is invalid, its type differs and the shadow pass is
    // skipped.
    if (shadowValue.metaType() == QMetaType::fromType<Shadow>()) {
        const Shadow shadow = shadowValue.value<Shadow>();
        // Only the foreground is overridden, so the copy lays out like the text itself and its
        // glyphs line up, apart from the shadow's offset.
        AttributedString silhouette = shown;
        QTextCharFormat colour;
        colour.setForeground(shadow.color);
        silhouette.addAttributes(colour, 0, silhouette.length());
        auto shadowDocument = layOut(silhouette, rect.width());
        drawDocument(painter, *shadowDocument, rect, shadow.offset);
    }
    drawDocument(painter, *document, rect, {});
}

} // namespace AttributedTextDrawing
