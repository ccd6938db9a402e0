/*
 * Lays out the single label of a section header; configureWithTitle gives it the title in the
 * callout colour and text style, and can be called again to replace the title.
 */
#include "Space_Atlas/scanning/VolumesSectionCellView.h"

#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/VolumeListText.h"

#include <QHBoxLayout>

VolumesSectionCellView::VolumesSectionCellView(QWidget* parent)
    : QWidget(parent)
    , m_textLabel(new AttributedTextField(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 6, 12, 0);
    layout->addWidget(m_textLabel);
}

void VolumesSectionCellView::configureWithTitle(const QString& title)
{
    m_textLabel->setAttributedStringValue(
        VolumeListText::styled(title, FigmaColor::text_callout__56percents_, FigmaTextStyle::style23));
}
