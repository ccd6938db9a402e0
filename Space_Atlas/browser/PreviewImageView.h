#pragma once

#include "Space_Atlas/browser/PreviewLoader.h"

#include <QImage>
#include <QWidget>

#include <memory>

// One item's picture in the preview panel: drawn in a square of 0.8 of the view's smaller
// side, centred and turned by `angle` degrees (positive turns counter-clockwise).
class PreviewImageView : public QWidget {
public:
    using ItemPtr = std::shared_ptr<const VLPreviewItem>;

    explicit PreviewImageView(QWidget* parent = nullptr);

    // Shows the item's picture: its type's icon, its own icon or, through `loader`, its
    // thumbnail. Giving the item shown already does nothing.
    void setItem(const ItemPtr& item, PreviewLoader& loader);
    ItemPtr item() const { return m_item.lock(); }

    double angle() const { return m_angle; }
    void setAngle(double degrees);
    const QImage& image() const { return m_image; }
    // Where the picture is drawn before it is turned.
    QRectF pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setImage(const QImage& image);

    std::weak_ptr<const VLPreviewItem> m_item;
    QImage m_image;
    double m_angle = 0.0;
};
