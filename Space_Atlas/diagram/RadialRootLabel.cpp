/*
 * Fits a text into the square inside a disc and paints it centred there. The fit tries one line at
 * falling sizes and turns to wrapping only when the smallest one-line size is still too wide.
 * Drawing fits the text anew on each call and takes its font from the same function as the
 * measuring, so lines are painted in the font they were measured with.
 */
#include "Space_Atlas/diagram/RadialRootLabel.h"

#include "Space_Atlas/textkit/QZFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

struct Measured {
    QStringList lines;
    QSizeF size;
    bool truncated = false;
};

// The natural one-line size of the text (no wrapping, no clipping).
Measured measureOneLine(const QString& text, const QFont& font)
{
    QFontMetricsF metrics(font);
    return { { text }, QSizeF(metrics.horizontalAdvance(text), metrics.height()), false };
}

// Wraps the text at `width`, words first and anywhere inside a word too long for a line;
// with `maxHeight` > 0 the lines that do not fit are dropped and the last kept one ends
// with an ellipsis.
Measured measureWrapped(const QString& text, const QFont& font, double width, double maxHeight)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    struct LineSpan {
        int start;
        int length;
        double width;
        double height;
    };
    std::vector<LineSpan> spans;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's length and size are read, because setting it is
        // what breaks the text; the next line starts where this one ends.
        line.setLineWidth(width);
        spans.push_back({ line.textStart(), line.textLength(), line.naturalTextWidth(), line.height() });
    }
    layout.endLayout();

    Measured measured;
    double height = 0.0;
    double widest = 0.0;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        const LineSpan& span = spans[index];
        // The first line is kept even when it is taller than the limit, so there is a last kept
        // line for the ellipsis to go on.
        if (maxHeight > 0.0 && index > 0 && height + span.height > maxHeight) {
            measured.truncated = true;
            break;
        }
        measured.lines.push_back(text.mid(span.start, span.length).trimmed());
        height += span.height;
        widest = std::max(widest, span.width);
    }
    if (measured.truncated) {
        // The last kept line takes the rest of the text, cut at its end.
        const int lastStart = spans[measured.lines.size() - 1].start;
        QFontMetricsF metrics(font);
        // Simplifying turns line breaks in the remaining text into spaces, so that it can be cut
        // as one line.
        measured.lines.back() = metrics.elidedText(text.mid(lastStart).simplified(), Qt::ElideRight, width);
        widest = std::max(widest, metrics.horizontalAdvance(measured.lines.back()));
    }
    measured.size = QSizeF(std::min(widest, width), height);
    return measured;
}

} // namespace

RadialRootLabel::RadialRootLabel(FontForSize fontForSize)
    : m_fontForSize(std::move(fontForSize))
{
    // Calling an empty std::function throws, so the default is put in place before anything can be
    // measured.
    if (!m_fontForSize)
        m_fontForSize = [](double pointSize) { return QZFont::QZFontWithSize(float(pointSize)); };
}

RadialRootLabel::Fit RadialRootLabel::fit(const QString& text, double discRadius) const
{
    Fit result;
    // The side of the inscribed square is the radius times the root of 2: a radius of 50 gives
    // about 70.7, and one line must then stay below 68.7.
    const float box = float(discRadius) * std::sqrt(2.0f);
    // Written as a negation so that NaN is rejected too; the result then has no lines and draw()
    // paints nothing.
    if (!(box > 0.0f) || !std::isfinite(box))
        return result;
    const double limit = double(box) - 2.0;

    double pointSize = largestPointSize;
    Measured measured = measureOneLine(text, m_fontForSize(pointSize));
    // A text still too wide at 9 points leaves the loop at 8, and that size below the one-line
    // minimum is what selects wrapping.
    while (measured.size.width() >= limit && pointSize >= smallestOneLinePointSize) {
        pointSize -= 1.0;
        measured = measureOneLine(text, m_fontForSize(pointSize));
    }
    if (pointSize < smallestOneLinePointSize) {
        result.wrapped = true;
        // The first pass has no height limit and finds the full height; the second, limited one
        // runs only when that exceeds the square.
        measured = measureWrapped(text, m_fontForSize(pointSize), box, 0.0);
        if (measured.size.height() > box) {
            measured = measureWrapped(text, m_fontForSize(pointSize), box, box);
            result.truncated = true;
        }
    }
    result.pointSize = pointSize;
    result.lines = measured.lines;
    result.size = measured.size;
    return result;
}

void RadialRootLabel::draw(
    QPainter& painter, const QString& text, const QColor& color, QPointF center, double discRadius) const
{
    const Fit fitted = fit(text, discRadius);
    if (fitted.lines.isEmpty())
        return;
    painter.save();
    painter.setFont(m_fontForSize(fitted.pointSize));
    QZFont::prepareCurrentContextForTextDraw(painter);
    painter.setPen(color);
    const QFontMetricsF metrics(painter.font());
    const QRectF block(center.x() - fitted.size.width() / 2, center.y() - fitted.size.height() / 2,
        fitted.size.width(), fitted.size.height());
    double y = block.top();
    for (const QString& line : fitted.lines) {
        const QRectF lineRect(block.left(), y, block.width(), metrics.height());
        painter.drawText(lineRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
        y += metrics.height();
    }
    painter.restore();
}
