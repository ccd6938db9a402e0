#pragma once

#include "VLCocoaPackage/Image.h"

#include <QWidget>

// The picture behind the diagram, drawn into the whole view. The diagram controller fades it
// out while the diagram's root is being scanned, when the pulse takes its place.
class DiagramBackgroundView : public QWidget {

public:
    explicit DiagramBackgroundView(QWidget* parent = nullptr);

    const ImagePtr& image() const { return m_image; }
    void setImage(ImagePtr image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImagePtr m_image;
};
