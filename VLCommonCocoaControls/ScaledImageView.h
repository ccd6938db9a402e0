#pragma once

#include "VLCocoaPackage/Image.h"

#include <QWidget>

// Shows one image scaled proportionally to fit the view, centred.
class ScaledImageView : public QWidget {
public:
    explicit ScaledImageView(QWidget* parent = nullptr);

    const ImagePtr& image() const { return m_image; }
    void setImage(ImagePtr image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImagePtr m_image;
};
