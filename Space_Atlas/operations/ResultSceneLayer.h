#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/Image.h"
#include "foundation/gui/AttributedString.h"

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

// One drawn element of a result animation: an image, a text or a rounded colour bar whose
// size, place, opacity and scale are animated values of its layer. The key paths are
// "bounds.size.width", "bounds.size.height", "position.x", "position.y", "opacity" and
// "transform" (a uniform scale; 1 is the identity). Main thread only.
class ResultSceneLayer {
public:
    explicit ResultSceneLayer(QString name);

    const QString& name() const { return m_name; }
    AnimationLayer& layer() { return m_layer; }
    const AnimationLayer& layer() const { return m_layer; }

    // Model values.
    void setBounds(double width, double height);
    void setPosition(double x, double y);
    void setOpacity(double opacity) { m_layer.setValue(QStringLiteral("opacity"), opacity); }
    void setScale(double scale) { m_layer.setValue(QStringLiteral("transform"), scale); }
    double value(const QString& keyPath) const;

    // Where the position lies inside the bounds, as fractions.
    QPointF anchorPoint { 0.5, 0.5 };
    ImagePtr contents;
    AttributedString text;
    QColor backgroundColor;
    double cornerRadius = 0.0;
    // Clockwise on screen, about the anchor.
    double rotationDegrees = 0.0;

    // Adds an ease-in-ease-out animation that keeps its final value, starting `beginOffset`
    // seconds from the layer's current time.
    void animate(const QString& key, const QString& keyPath, QVariant from, QVariant to, double beginOffset,
        double duration);

    // The frame at the current time, in the host's coordinates.
    QRectF presentationFrame() const;
    void paint(QPainter& painter) const;

    // The animation used for every result animation: ease in and out, filling forwards.
    static BasicAnimation basicAnimation(
        const QString& keyPath, QVariant from, QVariant to, double beginTime, double duration);

private:
    QString m_name;
    AnimationLayer m_layer;
};
