/*
 * Draws one centred line of text over a filled rounded rectangle. The view paints just the
 * background, and its child label, inset at the sides by the corner radius, paints the text above
 * it.
 */
#include "Space_Atlas/browser/PreviewTagCellView.h"

#include "Space_Atlas/browser/PreviewTextLabel.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

PreviewTagCellView::PreviewTagCellView(QWidget* parent)
    : QWidget(parent)
    , m_label(new PreviewTextLabel(this))
{
    setFixedHeight(rowHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(cornerRadius, 0, cornerRadius, 0);
    layout->addWidget(m_label);
}

QColor PreviewTagCellView::backgroundColor() const
{
    return FigmaColor(FigmaColor::other_hiddenbg).color();
}

void PreviewTagCellView::configure(const QString& text)
{
    // The generated styler needs to live just for this call: the label takes font, colour and
    // alignment out of it and keeps no reference.
    m_label->setText(text,
        *TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style25,
            std::nullopt, TextStyleApplierGenerator::TextAlignment::Center));
}

void PreviewTagCellView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(path, backgroundColor());
}
