/*
 * Keeps the animated state of one drawn element in a layer and paints the element from it. The
 * setters write model values, animate() lays animations over them, and paint() reads presentation
 * values, so a repaint in mid-animation shows the state of that moment. Fill, image and text are
 * drawn in that order, under one transform about the anchor point.
 */
#include "Space_Atlas/operations/ResultSceneLayer.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ResultSceneLayer::ResultSceneLayer(QString name)
    : m_name(std::move(name))
{
    setBounds(0, 0);
    setPosition(0, 0);
    setOpacity(1.0);
    setScale(1.0);
}

void ResultSceneLayer::setBounds(double width, double height)
{
    m_layer.setValue(QStringLiteral("bounds.size.width"), width);
    m_layer.setValue(QStringLiteral("bounds.size.height"), height);
}

void ResultSceneLayer::setPosition(double x, double y)
{
    m_layer.setValue(QStringLiteral("position.x"), x);
    m_layer.setValue(QStringLiteral("position.y"), y);
}

double ResultSceneLayer::value(const QString& keyPath) const
{
    return m_layer.presentationValue(keyPath).toDouble();
}

BasicAnimation ResultSceneLayer::basicAnimation(
    const QString& keyPath, QVariant from, QVariant to, double beginTime, double duration)
{
    BasicAnimation animation;
    animation.keyPath = keyPath;
    animation.fromValue = std::move(from);
    animation.toValue = std::move(to);
    animation.beginTime = beginTime;
    animation.duration = duration;
    animation.timingFunction = BasicAnimation::easeInEaseOut();
    // animate() does not write the end value to the model, so the final look rests on the finished
    // animation staying attached and filling forwards.
    animation.fillMode = BasicAnimation::FillMode::Forwards;
    animation.removedOnCompletion = false;
    return animation;
}

void ResultSceneLayer::animate(const QString& key, const QString& keyPath, QVariant from, QVariant to,
    double beginOffset, double duration)
{
    // Begin times are absolute on the layer's clock: at time 10, an offset of 0.5 begins at 10.5.
    m_layer.addAnimation(basicAnimation(keyPath, std::move(from), std::move(to),
                             m_layer.currentTime() + beginOffset, duration),
        key);
}

// The position is where the anchor lies, not the corner: position (200, 100), anchor (0.5, 0.5)
// and bounds 100 by 40 give a frame starting at (150, 80). Scale and rotation are left out;
// paint() applies them.
QRectF ResultSceneLayer::presentationFrame() const
{
    const double width = value(QStringLiteral("bounds.size.width"));
    const double height = value(QStringLiteral("bounds.size.height"));
    const QPointF position(value(QStringLiteral("position.x")), value(QStringLiteral("position.y")));
    return QRectF(
        position.x() - anchorPoint.x() * width, position.y() - anchorPoint.y() * height, width, height);
}

void ResultSceneLayer::paint(QPainter& painter) const
{
    // Opacities above 1 hold the full value.
    const double opacity = std::clamp(value(QStringLiteral("opacity")), 0.0, 1.0);
    if (opacity <= 0.0)
        return;
    const QRectF frame = presentationFrame();
    const QPointF anchor(
        frame.x() + anchorPoint.x() * frame.width(), frame.y() + anchorPoint.y() * frame.height());
    const double scale = value(QStringLiteral("transform"));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(painter.opacity() * opacity);
    // Moving the origin to the anchor and back keeps that point fixed while the rest turns and
    // scales: at scale 2 about (200, 100), the corner (150, 80) lands on (100, 60).
    painter.translate(anchor);
    painter.rotate(rotationDegrees);
    painter.scale(scale, scale);
    painter.translate(-anchor);
    if (backgroundColor.isValid()) {
        QPainterPath path;
        path.addRoundedRect(frame.normalized(), cornerRadius, cornerRadius);
        painter.fillPath(path, backgroundColor);
    }
    if (contents && !frame.isEmpty()) {
        // Resize-aspect: the whole image, centred, as large as the frame allows.
        QSizeF size = contents->size();
        // A 200 by 100 image in a 100 by 100 frame becomes 100 by 50, with 25 free above and
        // below.
        size.scale(frame.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(frame.center());
        contents->draw(painter, target);
    }
    if (!text.string().isEmpty()) {
        // A line taller than its bounds keeps its descenders: it grows about its middle.
        QRectF textFrame = frame;
        const double lineHeight = AttributedTextDrawing::size(text).height();
        if (lineHeight > textFrame.height())
            textFrame.adjust(0, -(lineHeight - frame.height()) / 2, 0, (lineHeight - frame.height()) / 2);
        AttributedTextDrawing::draw(painter, text, textFrame);
    }
    painter.restore();
}
