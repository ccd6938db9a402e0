#pragma once

#include "VLCocoaPackage/Image.h"
#include "foundation/gui/AttributedString.h"

#include <QAbstractButton>

// A checkbox whose box is drawn from two images (unticked, ticked) and whose title is
// styled text. Without images it draws the style's own box.
class ImageCheckBox : public QAbstractButton {
public:
    explicit ImageCheckBox(QWidget* parent = nullptr);

    // 1 when ticked, else 0.
    int state() const { return isChecked() ? 1 : 0; }

    const AttributedString& attributedTitle() const { return m_attributedTitle; }
    // Also the plain text of the button.
    void setAttributedTitle(const AttributedString& title);
    const ImagePtr& image() const { return m_image; }
    void setImage(ImagePtr image);
    const ImagePtr& alternateImage() const { return m_alternateImage; }
    void setAlternateImage(ImagePtr image);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF boxSize() const;

    AttributedString m_attributedTitle;
    ImagePtr m_image;
    ImagePtr m_alternateImage;
};
