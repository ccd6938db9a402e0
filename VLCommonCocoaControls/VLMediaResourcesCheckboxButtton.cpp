/*
 * A checkable box whose preferred width adds double the left padding, rounded after doubling: a
 * padding of 2.3 adds qRound(4.6) = 5 pixels.
 */
#include "VLCommonCocoaControls/VLMediaResourcesCheckboxButtton.h"

VLMediaResourcesCheckboxButtton::VLMediaResourcesCheckboxButtton(QWidget* parent)
    : ImageCheckBox(parent)
{
    setCheckable(true);
}

void VLMediaResourcesCheckboxButtton::setCustomTextPaddingLeft(qreal padding)
{
    m_customTextPaddingLeft = padding;
    updateGeometry();
}

QSize VLMediaResourcesCheckboxButtton::sizeHint() const
{
    const QSize size = ImageCheckBox::sizeHint();
    return QSize(size.width() + qRound(2 * m_customTextPaddingLeft), size.height());
}
