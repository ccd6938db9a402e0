/*
 * A checkable box whose preferred width grows by twice the left text padding: with the default of
 * 4.0, a base width of 100 becomes 108.
 */
#include "VLCommonCocoaControls/VLMediaResourcesCheckboxButton.h"

VLMediaResourcesCheckboxButton::VLMediaResourcesCheckboxButton(QWidget* parent)
    : ImageCheckBox(parent)
{
    setCheckable(true);
}

void VLMediaResourcesCheckboxButton::setCustomTextPaddingLeft(qreal padding)
{
    m_customTextPaddingLeft = padding;
    updateGeometry();
}

QSize VLMediaResourcesCheckboxButton::sizeHint() const
{
    const QSize size = ImageCheckBox::sizeHint();
    return QSize(size.width() + qRound(2 * m_customTextPaddingLeft), size.height());
}
