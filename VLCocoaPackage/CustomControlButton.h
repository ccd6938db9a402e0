#pragma once

#include "VLCocoaPackage/Image.h"
#include "VLCocoaPackage/TrackingArea.h"

#include <QAbstractButton>

#include <memory>

// A title-bar button of a window with custom controls: it shows its main image, or its
// hovered image while the pointer is over it in the active window. After each click the
// hover is re-read 0.1 s later, since the click may have moved or minimised the window.
class CustomControlButton : public QAbstractButton {
public:
    explicit CustomControlButton(QWidget* parent = nullptr);

    const ImagePtr& mainImage() const { return m_mainImage; }
    const ImagePtr& hoveredImage() const { return m_hoveredImage; }
    // Each setter also shows the image the hover state calls for.
    void setMainImage(ImagePtr image);
    void setHoveredImage(ImagePtr image);
    // The image on show.
    const ImagePtr& image() const { return m_image; }

    bool isHovered() const { return m_isHovered; }
    const std::shared_ptr<TrackingArea>& trackingArea() const { return m_trackingArea; }
    // Replaces the tracking area with one over the current bounds.
    virtual void updateTrackingAreas();

    // The image's size.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showImageForHover();
    void recomputeHover();

    ImagePtr m_mainImage;
    ImagePtr m_hoveredImage;
    ImagePtr m_image;
    bool m_isHovered = false;
    std::shared_ptr<TrackingArea> m_trackingArea;
};
