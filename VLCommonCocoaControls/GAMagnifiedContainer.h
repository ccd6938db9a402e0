#pragma once

#include "VLCommonCocoaControls/GAMagnifiedContainerConfig.h"

#include <QPointer>
#include <QWidget>

// A circular magnifier lens over the help picture: it shows a step picture clipped to the
// circle, a ring shading from left to right and, at its top right, a numbered badge or a
// check mark. Distances are in the picture's design points, drawn at `designScale`.
class GAMagnifiedContainer : public QWidget {
    Q_OBJECT
public:
    explicit GAMagnifiedContainer(QWidget* parent = nullptr);

    void applyConfig(const GAMagnifiedContainerConfig& config);
    const GAMagnifiedContainerConfig& config() const { return m_config; }

    // 35 for a numbered badge, 80 for the check mark.
    qreal badgeSide() const;
    // The badge's picture: "pref_ga_help1" to "pref_ga_help3", "pref_ga_granted_check", or
    // empty (no badge) for any other number.
    QString badgeImageName() const;
    QRectF badgeRect() const;
    QWidget* roundedBgView() const { return m_roundedBgView; }
    QRect contentGeometry() const;

    qreal designScale() const { return m_designScale; }
    void setDesignScale(qreal scale);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();

    GAMagnifiedContainerConfig m_config;
    QWidget* m_roundedBgView;
    QWidget* m_overlay;
    QPointer<QWidget> m_content;
    qreal m_designScale = 1.0;
};
