#pragma once

#include "VLCocoaPackage/Image.h"

#include <QVariantAnimation>
#include <QWidget>

// A spinner: the image "circular_progress_image_1" centred in the view, turning once every
// 0.6 s while `animate` is on; off, the view is hidden.
class VCGProgressIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr int turnMilliseconds = 600;

    explicit VCGProgressIndicator(QWidget* parent = nullptr);

    bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    void startAnimation() { setAnimate(true); }
    void stopAnimation() { setAnimate(false); }

    // Degrees the image is turned by now (counter-clockwise turns are negative).
    qreal rotation() const { return m_rotation; }
    bool isRotating() const { return m_rotationAnimation.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    ImagePtr m_image;
    QVariantAnimation m_rotationAnimation;
    qreal m_rotation = 0.0;
    bool m_animate = false;
};
