/*
 * Paints the disc and its label into an image once and copies that image on later calls. draw()
 * collects everything it compares into a Key; when the key differs from the stored one, or no
 * image exists yet, the RadialPainter fills a new image, and the copy to the target follows either
 * way.
 */
#include "Space_Atlas/diagram/RadialCentreImage.h"

#include <QPainter>

#include <cmath>

namespace {

// Room around the disc for its rim and shadow.
constexpr double discMargin = 12.0;

bool sameLook(const RadialRootLook& left, const RadialRootLook& right)
{
    return left.present == right.present && left.collected == right.collected && left.trash == right.trash
        && left.hidden == right.hidden && left.scanningVolume == right.scanningVolume
        && left.notScannedFolder == right.notScannedFolder && left.name == right.name;
}

} // namespace

bool RadialCentreImage::Key::operator==(const Key& other) const
{
    return center == other.center && radius == other.radius && alpha == other.alpha && ratio == other.ratio
        && sameLook(root, other.root);
}

void RadialCentreImage::draw(QPainter& target, const RadialPainter& painter, const RadialGeometry& geometry,
    const RadialRootLook& root, float alpha)
{
    const qreal ratio = target.device() ? target.device()->devicePixelRatioF() : 1.0;
    const Key key { geometry.center, geometry.ringRadius(0), alpha, ratio, root };
    if (m_image.isNull() || !(key == m_key)) {
        m_key = key;
        const double half = double(key.radius) + discMargin;
        // Whole device pixels, so the copy lands exactly where direct painting would.
        const double left = std::floor((key.center.x() - half) * ratio) / ratio;
        const double top = std::floor((key.center.y() - half) * ratio) / ratio;
        // The extra unit makes up for what floor() takes off the left and top. With ratio 2,
        // centre x 100.3 and radius 50, half is 62, left is 38.0 and side is 250 pixels, so the
        // image reaches x 163 while the disc with its margin ends at 162.3.
        const int side = int(std::ceil((half * 2 + 1) * ratio));
        m_origin = QPointF(left, top);
        m_image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::transparent);
        QPainter picture(&m_image);
        picture.setRenderHint(QPainter::Antialiasing);
        // Lets the painter keep using the diagram's own coordinates.
        picture.translate(-m_origin);
        painter.paintRoot(picture, root);
        painter.paintRootLabel(picture, root);
    }
    target.drawImage(m_origin, m_image);
}
