#pragma once

#include "VLCocoaPackage/NSUnsmoothableButtonCell.h"

// A button cell that draws its image and its title moved by their paddings (points), the
// title without font smoothing.
class VLButtonCellWithPaddingLocal : public NSUnsmoothableButtonCell {
public:
    virtual double imagePaddingLeft() const { return m_imagePaddingLeft; }
    virtual void setImagePaddingLeft(double padding) { m_imagePaddingLeft = padding; }
    virtual double imagePaddingTop() const { return m_imagePaddingTop; }
    virtual void setImagePaddingTop(double padding) { m_imagePaddingTop = padding; }
    virtual double textPaddingLeft() const { return m_textPaddingLeft; }
    virtual void setTextPaddingLeft(double padding) { m_textPaddingLeft = padding; }
    virtual double textPaddingTop() const { return m_textPaddingTop; }
    virtual void setTextPaddingTop(double padding) { m_textPaddingTop = padding; }

    // Returns the padded title rectangle, also when there is no painter to draw into.
    QRectF drawTitle(
        QPainter* painter, const AttributedString& title, const QRectF& frame, QWidget* controlView) override;
    void drawImage(
        QPainter* painter, const ImagePtr& image, const QRectF& frame, QWidget* controlView) override;

protected:
    double m_imagePaddingLeft = 0.0;
    double m_imagePaddingTop = 0.0;
    double m_textPaddingLeft = 0.0;
    double m_textPaddingTop = 0.0;
};
