/*
 * Lays out a name label and a value label in one row; the name is held to a width given from
 * outside and the value takes what is left. The table configures its rows, takes the largest
 * nameWidth and gives it back to each through setNameColumnWidth, so names 60 and 72 wide both get
 * a column of 72.
 */
#include "Space_Atlas/browser/PreviewParameterCellView.h"

#include "Space_Atlas/browser/PreviewTextLabel.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"

#include <QHBoxLayout>

PreviewParameterCellView::PreviewParameterCellView(QWidget* parent)
    : QWidget(parent)
    , m_nameLabel(new PreviewTextLabel(this))
    , m_valueLabel(new PreviewTextLabel(this))
{
    setFixedHeight(rowHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_valueLabel, 1);
}

int PreviewParameterCellView::nameWidth() const
{
    return m_nameLabel->sizeHint().width();
}

void PreviewParameterCellView::setNameColumnWidth(int width)
{
    m_nameLabel->setFixedWidth(width);
}

void PreviewParameterCellView::configure(const QString& name, const QString& value, const QString& compactValue)
{
    using Alignment = TextStyleApplierGenerator::TextAlignment;
    m_nameLabel->setText(name,
        *TextStyleApplierGenerator::generate(
            FigmaColor::text_callout__56percents_, FigmaTextStyle::style25, std::nullopt, Alignment::Left));
    // Only the value gets a compact form; it is empty when the caller passes none.
    m_valueLabel->setText(value,
        *TextStyleApplierGenerator::generate(
            FigmaColor::text_main__100percents_, FigmaTextStyle::style19, std::nullopt, Alignment::Right),
        compactValue);
}
