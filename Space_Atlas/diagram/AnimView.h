#pragma once

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class QVariantAnimation;
class RadialController;
class RadialView;

// The transparent overlay above the diagram's rings. It carries three layers: the glow and
// the thin circle of the pulse shown while the diagram's root is being scanned, and on top
// the selection layer, where the controller draws the pointed and the selected sectors.
// Painting them apart from the cached rings lets the focus follow every pointer move without
// the rings being drawn again. Pointer events pass through to the diagram view below.
class AnimView : public QWidget {

public:
    explicit AnimView(RadialView* radialView);
    ~AnimView() override;

    RadialView* radialView() const { return m_radialView; }

    // Selection layer: created when missing, shown and redrawn.
    void reinitSelectionLayer();
    void updateSelection();
    // Only the part `rect` (view coordinates) of the selection layer is drawn again.
    void updateSelection(const QRectF& rect);
    void HideSel();
    void cleanSelLayer();
    bool hasSelectionLayer() const { return m_selectionLayer; }
    bool isSelectionLayerVisible() const { return m_selectionLayer && m_selectionVisible; }

    // Scanning pulse.
    void initAnimationLayer();
    void StartAnimation();
    void StopAnimation();
    // Restarts the pulse on the next pass of the event loop, at the view's current size.
    void RecalcAnimationParameters();
    void showScanningAnimation(bool show);
    bool hasPulseLayers() const { return m_pulseLayers; }
    bool isPulseVisible() const { return m_pulseLayers && m_pulseVisible; }
    bool isPulseRunning() const;
    // The frame of the pulse layers: the square of the smaller side, centred.
    QRectF pulseRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RadialController* controller() const;
    void paintPulse(QPainter& painter);
    const QImage& glowPicture(const QRectF& rect, qreal ratio);

    QPointer<RadialView> m_radialView;
    bool m_selectionLayer = false;
    bool m_selectionVisible = false;
    bool m_pulseLayers = false;
    bool m_pulseVisible = false;
    QVariantAnimation* m_pulse = nullptr;
    QImage m_glow;
};
