/*
 * Builds a round lens from two stacked child widgets: a white view masked to a circle, which holds
 * the step picture, and an overlay that paints the ring and badge above it. A config is stored
 * first, then its content is adopted, and layoutContent() places everything from the stored
 * numbers and the design scale. The overlay reads the lens geometry and the badge from the
 * container at each paint.
 */
#include "VLCommonCocoaControls/GAMagnifiedContainer.h"

#include "VLCommonCocoaControls/GAHelpPictureImage.h"
#include "VLCommonCocoaControls/GAStyles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace {

constexpr qreal magnifiedRingWidth = 8.0;

// The ring and the badge, above the lens and its step.
class MagnifiedContainerOverlay : public QWidget {
public:
    explicit MagnifiedContainerOverlay(GAMagnifiedContainer* container)
        : QWidget(container)
        , m_container(container)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The overlay is given the container's rect(), so both share one origin and the lens
        // geometry needs no mapping.
        const QRectF lens = m_container->roundedBgView()->geometry();
        QLinearGradient ring(lens.left(), 0, lens.right(), 0);
        ring.setColorAt(0, GAStyles::ringStartColor());
        ring.setColorAt(1, GAStyles::ringEndColor());
        // The stroke is centred on the lens's edge; only its inner half shows on the lens.
        painter.setClipRegion(QRegion(lens.toRect(), QRegion::Ellipse));
        painter.setPen(QPen(QBrush(ring), magnifiedRingWidth * m_container->designScale()));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(lens);
        // The badge may reach past the circle, so the clip must be off before it is drawn.
        painter.setClipping(false);
        const QString name = m_container->badgeImageName();
        if (!name.isEmpty())
            helpPictureImage(name)->draw(painter, m_container->badgeRect());
    }

private:
    GAMagnifiedContainer* m_container;
};

} // namespace

GAMagnifiedContainer::GAMagnifiedContainer(QWidget* parent)
    : QWidget(parent)
    , m_roundedBgView(new QWidget(this))
    , m_overlay(new MagnifiedContainerOverlay(this))
{
    m_roundedBgView->setAutoFillBackground(true);
    QPalette palette = m_roundedBgView->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_roundedBgView->setPalette(palette);
}

void GAMagnifiedContainer::applyConfig(const GAMagnifiedContainerConfig& config)
{
    m_config = config;
    // A null or unchanged content keeps the current step; a new one replaces it, and the old one
    // is deleted here because the container owns it.
    if (config.content && config.content != m_content) {
        delete m_content.data();
        m_content = config.content;
        m_content->setParent(m_roundedBgView);
        // setParent() hides a widget, so it has to be shown again.
        m_content->show();
    }
    layoutContent();
    m_overlay->raise();
    m_overlay->update();
}

qreal GAMagnifiedContainer::badgeSide() const
{
    return m_config.topContentType == GAMagnifiedContainerTopContentType::label ? 35.0 : 80.0;
}

QString GAMagnifiedContainer::badgeImageName() const
{
    if (m_config.topContentType == GAMagnifiedContainerTopContentType::image)
        return QStringLiteral("pref_ga_granted_check");
    if (m_config.number >= 1 && m_config.number <= 3)
        return QStringLiteral("pref_ga_help%1").arg(m_config.number);
    return {};
}

QRectF GAMagnifiedContainer::badgeRect() const
{
    const qreal side = badgeSide() * m_designScale;
    // The check mark's picture carries its own margin, so it sits further in.
    return QRectF(width() - side - m_config.topViewRightSpace * m_designScale,
        m_config.topViewTopSpace * m_designScale
            - (m_config.topContentType == GAMagnifiedContainerTopContentType::image ? side / 4 : 0),
        side, side);
}

QRect GAMagnifiedContainer::contentGeometry() const
{
    return m_content ? m_content->geometry() : QRect();
}

void GAMagnifiedContainer::setDesignScale(qreal scale)
{
    m_designScale = scale;
    layoutContent();
}

void GAMagnifiedContainer::resizeEvent(QResizeEvent*)
{
    layoutContent();
}

void GAMagnifiedContainer::layoutContent()
{
    // The lens is the largest circle that fits, set against the left and bottom edges; spare width
    // stays free at the right, spare height at the top.
    const int side = qMin(width(), height());
    m_roundedBgView->setGeometry(0, height() - side, side, side);
    m_roundedBgView->setMask(QRegion(0, 0, side, side, QRegion::Ellipse));
    m_overlay->setGeometry(rect());
    if (m_content) {
        const qreal k = m_designScale;
        const int contentWidth = qRound(m_config.contentWidth * k);
        const int top = qRound(m_config.contentTopSpace * k);
        // Centred, then moved left by the right space: in a lens 100 wide, width 74 and space 14
        // give x = 13 - 14 = -1. The height runs to the lens's bottom.
        m_content->setGeometry((side - contentWidth) / 2 - qRound(m_config.contentRightSpace * k), top,
            contentWidth, side - top);
    }
}
