/*
 * Lays out the styled text in a fresh QTextDocument for each measurement and each paint, keeping
 * no layout in between. The height query and the painter share one wrapping helper, so the
 * reported height matches what is drawn at the same width.
 */
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

namespace {

std::unique_ptr<QTextDocument> layOut(const AttributedString& text, qreal width)
{
    auto document = text.toDocument();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    document->setTextWidth(width);
    return document;
}

} // namespace

AttributedTextLabel::AttributedTextLabel(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void AttributedTextLabel::setAttributedStringValue(const AttributedString& value)
{
    m_value = value;
    // Both the size hint and the height for width depend on the text, so the parent layout has to
    // ask for them again.
    updateGeometry();
    update();
}

int AttributedTextLabel::heightForWidth(int width) const
{
    if (m_value.isEmpty())
        return 0;
    return int(std::ceil(layOut(m_value, width)->size().height()));
}

QSize AttributedTextLabel::sizeHint() const
{
    if (m_value.isEmpty())
        return { 0, 0 };
    // Unlike layOut(), this applies no wrap width, since the hint is asked for before the label
    // has its final width.
    const auto document = m_value.toDocument();
    return { int(std::ceil(document->idealWidth())), int(std::ceil(document->size().height())) };
}

void AttributedTextLabel::paintEvent(QPaintEvent*)
{
    if (m_value.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto document = layOut(m_value, width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document layout takes its default text colour from the Text role, so that role is
    // replaced in this copy of the palette.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    context.clip = QRectF(rect());
    document->documentLayout()->draw(&painter, context);
}
