#pragma once

#include "Space_Atlas/diagram/RadialPainter.h"

#include <QImage>
#include <QPointF>

class QPainter;

// The centre disc with the root's name, kept as a picture: it changes only with the root,
// the size or the opacity, while the rings around it are painted again at every scan step.
class RadialCentreImage {
public:
    void draw(QPainter& target, const RadialPainter& painter, const RadialGeometry& geometry,
        const RadialRootLook& root, float alpha);

private:
    struct Key {
        QPointF center;
        float radius = 0.0f;
        float alpha = 0.0f;
        qreal ratio = 0.0;
        RadialRootLook root;

        bool operator==(const Key& other) const;
    };

    Key m_key;
    QImage m_image;
    QPointF m_origin;
};
