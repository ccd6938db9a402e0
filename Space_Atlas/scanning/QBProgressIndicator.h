#pragma once

#include "VLCocoaPackage/Image.h"

#include <QVariantAnimation>
#include <QWidget>

// The spinner of a row being scanned: the image "circular_progress_image" centred in the
// view and turned round by a repeating animation while `animate` is on; writing `animate`
// off hides the view and stops the turn.
class QBProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit QBProgressIndicator(QWidget* parent = nullptr);

    bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    // Degrees the image is turned by now.
    qreal rotation() const { return m_rotation; }
    bool isRotating() const { return m_rotationAnimation.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ImagePtr m_image;
    QVariantAnimation m_rotationAnimation;
    qreal m_rotation = 0.0;
    bool m_animate = false;
};
