#pragma once

#include "VLCommonCocoaControls/ImageCheckBox.h"

// The media-resources dialog's checkbox: its title set off from the box by a padding,
// which also widens the checkbox on both sides.
class VLMediaResourcesCheckboxButton : public ImageCheckBox {
public:
    explicit VLMediaResourcesCheckboxButton(QWidget* parent = nullptr);

    qreal customTextPaddingLeft() const { return m_customTextPaddingLeft; }
    void setCustomTextPaddingLeft(qreal padding);
    qreal customTextPaddingTop() const { return m_customTextPaddingTop; }
    void setCustomTextPaddingTop(qreal padding) { m_customTextPaddingTop = padding; }

    QSize sizeHint() const override;

private:
    qreal m_customTextPaddingLeft = 4.0;
    qreal m_customTextPaddingTop = 0.0;
};
