/*
 * Places three step views on a fixed design grid and paints a soft shadow behind each. New views,
 * a new scale and a resize all lead to layoutContainers, which turns the design rectangles into
 * pixels and passes the scale on to views that are lenses. paintEvent starts from the containers'
 * resulting geometry, so the shadows follow the layout.
 */
#include "VLCommonCocoaControls/GAHelpLayoutViewController.h"

#include "VLCommonCocoaControls/GAMagnifiedContainer.h"
#include "VLCommonCocoaControls/GAStyles.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Containers in the pane's design points: tab strip, applications list, lock.
constexpr std::array<QRectF, 3> helpLayoutContainerRects { QRectF(206, 4, 88, 88), QRectF(196, 112, 160, 160),
    QRectF(4, 196, 128, 128) };
// Shadow kinds of the first, second and third container.
constexpr std::array<int, 3> helpLayoutShadowKinds { 0, 2, 1 };

} // namespace

GAHelpLayoutViewController::GAHelpLayoutViewController(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget*& container : m_containers)
        container = new QWidget(this);
}

void GAHelpLayoutViewController::setStepViews(
    QWidget* first, QWidget* second, QWidget* third, GrantAccessHelpViewType type)
{
    m_viewType = type;
    const std::array<QWidget*, 3> views { first, second, third };
    for (std::size_t index = 0; index < views.size(); ++index) {
        m_views[index] = views[index];
        if (views[index]) {
            // Qt hides a widget when its parent changes, hence the show() that follows. A null
            // view leaves its container empty and without a shadow.
            views[index]->setParent(m_containers[index]);
            views[index]->show();
        }
    }
    layoutContainers();
    update();
}

// Gives the shadow's size and corner radius, still at the container's top left; paintEvent moves
// it into place. Kind 0 turns 88 by 88 into 44 by 44 with a radius of 3.67, kind 1 turns 128 into
// 80 with a radius of 40, and kind 2 keeps 160 with a radius of 80, so the last two are circles.
QRectF GAHelpLayoutViewController::shadowRect(const QRectF& container, int kind, qreal* radius)
{
    QSizeF size = container.size();
    qreal divisor = 2;
    if (kind == 0) {
        size /= 2;
        divisor = 12;
    } else if (kind == 1) {
        size /= 1.6;
    }
    if (radius)
        *radius = std::min(size.width(), size.height()) / divisor;
    return QRectF(container.topLeft(), size);
}

void GAHelpLayoutViewController::setDesignScale(qreal scale)
{
    m_designScale = scale;
    layoutContainers();
}

void GAHelpLayoutViewController::resizeEvent(QResizeEvent*)
{
    layoutContainers();
}

void GAHelpLayoutViewController::layoutContainers()
{
    const qreal k = m_designScale;
    for (std::size_t index = 0; index < m_containers.size(); ++index) {
        const QRectF design = helpLayoutContainerRects[index];
        // The scale alone sets the frame, not the widget's own size: at 0.5 the first container
        // lies at 103, 2 and measures 44 by 44. toRect() rounds to whole pixels.
        const QRect frame
            = QRectF(design.x() * k, design.y() * k, design.width() * k, design.height() * k).toRect();
        m_containers[index]->setGeometry(frame);
        if (m_views[index]) {
            m_views[index]->setGeometry(m_containers[index]->rect());
            if (auto* lens = qobject_cast<GAMagnifiedContainer*>(m_views[index].data()))
                lens->setDesignScale(k);
        }
    }
}

// The shadows lie behind every container, blurred by spreading translucent rings.
void GAHelpLayoutViewController::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal k = m_designScale;
    static constexpr std::array<QPointF, 3> offsets { QPointF(10, 10), QPointF(50, -50), QPointF(0, 5) };
    for (std::size_t index = 0; index < m_containers.size(); ++index) {
        if (!m_views[index])
            continue;
        // Offsets are looked up by this kind and not by the container's index: the second
        // container has kind 2 and the third kind 1.
        const int kind = helpLayoutShadowKinds[index];
        qreal radius = 0;
        QRectF path = shadowRect(m_containers[index]->geometry(), kind, &radius);
        // The shadow's offset points up in the pane's flipped coordinates.
        path.translate(offsets[std::size_t(kind)] * k);
        // Both branches centre the reduced shadow. For kind 0 it is half the container's size, so
        // half its own width is just the margin: 88 wide gives 44 and a shift of 22. Kind 2 has
        // full size and needs none.
        if (kind == 0)
            path.translate(path.width() / 2, path.height() / 2);
        else if (kind == 1)
            path.translate((m_containers[index]->width() - path.width()) / 2,
                (m_containers[index]->height() - path.height()) / 2);
        QColor shadow = GAStyles::stepShadowColor();
        constexpr int steps = 8;
        const qreal blur = 32 * k;
        // At scale 1 the shapes grow by 16 down to 2 on each side. Each has an eighth of the
        // alpha, so the shadow is densest where all eight overlap and thins out towards the edge.
        for (int step = steps; step >= 1; --step) {
            const qreal grow = blur * step / steps / 2;
            shadow.setAlphaF(GAStyles::stepShadowColor().alphaF() / steps);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shadow);
            painter.drawRoundedRect(path.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
        }
    }
}
