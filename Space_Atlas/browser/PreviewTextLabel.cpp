/*
 * Reduces styled text to one font, colour and alignment in setText, then measures and paints the
 * plain string with them. Each paint asks shownText again, so a change of width switches between
 * the full, compact and cut forms without a new setText.
 */
#include "Space_Atlas/browser/PreviewTextLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

PreviewTextLabel::PreviewTextLabel(QWidget* parent)
    : QWidget(parent)
{
    // The width hint is ignored, so a long name cannot widen the panel, while the height is held
    // at the one sizeHint gives.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void PreviewTextLabel::setText(const QString& text, const MarkupBridge& styler, const QString& compactText)
{
    const AttributedString styled = styler.convertString(MarkupBridge::prepareString(text));
    // The format of the first character stands for the whole line.
    const QTextCharFormat format = styled.formatAt(0);
    m_text = text;
    m_compactText = compactText;
    m_font = format.font();
    m_color = format.foreground().style() == Qt::NoBrush ? palette().color(QPalette::WindowText)
                                                         : format.foreground().color();
    m_alignment = styled.paragraphFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (!m_alignment)
        m_alignment = Qt::AlignLeft;
    updateGeometry();
    update();
}

QSize PreviewTextLabel::sizeHint() const
{
    // Rounded up, with a pixel to spare: the text's advance has fractions that eliding counts.
    const QFontMetricsF metrics(m_font);
    return { int(std::ceil(metrics.horizontalAdvance(m_text))) + 1, int(std::ceil(metrics.height())) };
}

QSize PreviewTextLabel::minimumSizeHint() const
{
    return { 0, QFontMetrics(m_font).height() };
}

void PreviewTextLabel::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(rect(), int(m_alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shownText());
}

QString PreviewTextLabel::shownText() const
{
    const QFontMetricsF metrics(m_font);
    // At width 100, a text 140 wide gives its compact form as it is, unelided, or without one is
    // cut to 100.
    if (metrics.horizontalAdvance(m_text) <= width() || m_compactText.isEmpty())
        return metrics.elidedText(m_text, Qt::ElideRight, width());
    return m_compactText;
}
