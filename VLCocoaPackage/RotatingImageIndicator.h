#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/Image.h"

#include <QTimer>
#include <QWidget>

#include <optional>

// A spinner: one image filling the view, turned clockwise once every 0.6 s while `animate`
// is on. Every write of `animate` shows (on) or hides (off) the view; only a change starts
// or stops the turn. Moved into another window while turning, it turns again there.
class RotatingImageIndicator : public QWidget {
public:
    static constexpr double turnSeconds = 0.6;

    bool animate() const { return m_animate; }
    void setAnimate(bool animate);

    // Degrees the image is turned by now, clockwise on screen; 0 while still.
    qreal rotation() const;
    bool isRotating() const { return m_turnStart.has_value(); }

    // The turn's clock in seconds (the animation layers' media time by default).
    void setClock(AnimationLayer::Clock clock);

protected:
    RotatingImageIndicator(const QString& imageName, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    double now() const;

    ImagePtr m_image;
    AnimationLayer::Clock m_clock;
    std::optional<double> m_turnStart;
    QTimer m_frameTimer;
    bool m_animate = false;
};
