/*
 * A transparent overlay on the diagram that paints the scanning pulse and, above it, the
 * selection. Each has one flag for its layer and one for its visibility; the methods change these
 * and request a repaint, and paintEvent decides what to draw. An endless animation serves as the
 * pulse's clock: its ticks only request repaints, and the frame is worked out from the loop time
 * while painting.
 */
#include "Space_Atlas/diagram/AnimView.h"

#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialPulseFrame.h"
#include "Space_Atlas/diagram/RadialView.h"

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// Room for the antialiased edge of the pulse's circle.
constexpr int pulseMargin = 2;

QColor circleColour(double opacity)
{
    // The alpha is half the given opacity, so a full 1.0 still gives 0.5.
    return QColor::fromRgbF(78.0f / 255.0f, 90.0f / 255.0f, 120.0f / 255.0f, float(0.5 * opacity));
}

} // namespace

AnimView::AnimView(RadialView* radialView)
    : QWidget(radialView)
    , m_radialView(radialView)
{
    // Transparent, and the pointer (and with it the context menu) goes to the diagram view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

AnimView::~AnimView()
{
    // The animation is a child that lives until the base destructor deletes it, so it is stopped
    // while this view is still whole.
    if (m_pulse)
        m_pulse->stop();
}

RadialController* AnimView::controller() const
{
    return m_radialView ? m_radialView->controller() : nullptr;
}

// MARK: selection layer

void AnimView::reinitSelectionLayer()
{
    m_selectionLayer = true;
    m_selectionVisible = true;
    update();
}

void AnimView::updateSelection()
{
    reinitSelectionLayer();
}

void AnimView::updateSelection(const QRectF& rect)
{
    m_selectionLayer = true;
    m_selectionVisible = true;
    // An empty rectangle changes the flags but requests no repaint.
    if (!rect.isEmpty())
        update(rect.toAlignedRect());
}

void AnimView::HideSel()
{
    m_selectionVisible = false;
    update();
}

void AnimView::cleanSelLayer()
{
    m_selectionLayer = false;
    m_selectionVisible = false;
    update();
}

// MARK: pulse

QRectF AnimView::pulseRect() const
{
    // The overlay covers the diagram view; a hidden view passes its size on only when shown.
    const QRect bounds = m_radialView ? m_radialView->rect() : rect();
    const double w = bounds.width();
    const double h = bounds.height();
    if (w == h)
        return QRectF(0, 0, w, h);
    const double side = std::min(w, h);
    // The largest centred square: 300 by 200 gives side 200 at (50, 0).
    return QRectF((w - side) * 0.5, (h - side) * 0.5, side, side);
}

void AnimView::initAnimationLayer()
{
    m_pulseLayers = true;
    m_pulseVisible = true;
    update();
}

void AnimView::StartAnimation()
{
    initAnimationLayer();
    // Created on the first start and reused afterwards, so the repaint connection is made once.
    if (!m_pulse) {
        m_pulse = new QVariantAnimation(this);
        m_pulse->setStartValue(0.0);
        m_pulse->setEndValue(1.0);
        m_pulse->setDuration(RadialPulseFrame::periodMilliseconds);
        m_pulse->setLoopCount(-1);
        connect(m_pulse, &QVariantAnimation::valueChanged, this, [this] {
            if (isPulseVisible())
                update(pulseRect().toAlignedRect().adjusted(
                    -pulseMargin, -pulseMargin, pulseMargin, pulseMargin));
        });
    }
    // Another call while it runs leaves the pulse's phase as it is.
    if (m_pulse->state() != QAbstractAnimation::Running)
        m_pulse->start();
}

void AnimView::StopAnimation()
{
    if (!m_pulseLayers)
        return;
    // The layer flag stays set, so RecalcAnimationParameters can still restart a stopped pulse.
    m_pulseVisible = false;
    if (m_pulse)
        m_pulse->stop();
    update();
}

void AnimView::RecalcAnimationParameters()
{
    if (!m_pulseLayers)
        return;
    StopAnimation();
    // The restart waits for the event loop; with this view as context, it is dropped if the view
    // is destroyed first.
    QTimer::singleShot(0, this, [this] { StartAnimation(); });
}

void AnimView::showScanningAnimation(bool show)
{
    if (!m_pulseLayers)
        return;
    // Changes visibility alone: a hidden pulse keeps its clock running and reappears in step.
    m_pulseVisible = show;
    update();
}

bool AnimView::isPulseRunning() const
{
    return m_pulse && m_pulse->state() == QAbstractAnimation::Running;
}

const QImage& AnimView::glowPicture(const QRectF& rect, qreal ratio)
{
    const QSize pixels = (rect.size() * ratio).toSize();
    // The picture is rendered again only when its pixel size or ratio changes; a side of 200 at
    // ratio 2 needs 400 pixels.
    if (m_glow.size() != pixels || m_glow.devicePixelRatio() != ratio) {
        // The scanning pulse's picture, one of the application's images.
        static const QIcon pulse(QStringLiteral(":/images/pulse.svg"));
        m_glow = pulse.pixmap(rect.size().toSize(), ratio).toImage();
        m_glow.setDevicePixelRatio(ratio);
    }
    return m_glow;
}

void AnimView::paintPulse(QPainter& painter)
{
    const QRectF rect = pulseRect();
    if (rect.isEmpty())
        return;
    // Loop time is in milliseconds within the current loop, so 500 becomes 0.5 seconds. Before the
    // first start it counts as zero.
    const double seconds = m_pulse ? m_pulse->currentLoopTime() / 1000.0 : 0.0;
    const RadialPulseFrame frame = RadialPulseFrame::at(seconds);
    const QImage& glow = glowPicture(rect, painter.device()->devicePixelRatioF());
    if (!glow.isNull()) {
        const QSizeF scaled = rect.size() * frame.glowScale;
        // Scales about the square's centre: side 200 at scale 1.5 is drawn 300 wide, starting 50
        // to the left of the square.
        const QRectF target(rect.center() - QPointF(scaled.width(), scaled.height()) * 0.5, scaled);
        // Save and restore keep the glow's opacity off the circle, which carries its own in the
        // pen colour.
        painter.save();
        painter.setOpacity(frame.glowOpacity);
        painter.drawImage(target, glow);
        painter.restore();
    }
    QPen pen(circleColour(frame.circleOpacity), 1.0);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Drawn one unit inside the square, so the pen's width stays within it.
    painter.drawEllipse(rect.adjusted(1, 1, -1, -1));
}

// MARK: painting

void AnimView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void AnimView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isPulseVisible())
        paintPulse(painter);
    RadialController* radial = controller();
    // During a drill the moving frame alone is shown.
    if (!radial || !isSelectionLayerVisible() || radial->isDrillAnimating())
        return;
    radial->drawSelectionLayer(painter);
}
