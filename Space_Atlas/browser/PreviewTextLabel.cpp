#include "Space_Atlas/browser/PreviewTextLabel.h"

#include <QPainter>

PreviewTextLabel::PreviewTextLabel(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void PreviewTextLabel::setText(const QString& text, const MarkupBridge& styler)
{
    const AttributedString styled = styler.convertString(MarkupBridge::prepareString(text));
    const QTextCharFormat format = styled.formatAt(0);
    m_text = text;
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
    const QFontMetrics metrics(m_font);
    return { metrics.horizontalAdvance(m_text), metrics.height() };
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
    const QString shown = QFontMetrics(m_font).elidedText(m_text, Qt::ElideRight, width());
    painter.drawText(rect(), int(m_alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}
