/*
 * Swaps a button's image by hover state and paints it centred. Enter and leave events set
 * m_isHovered when the tracking area reports them, and showImageForHover() turns that flag into
 * the image on show; the image setters go through it too. A mouse release schedules
 * recomputeHover(), which asks where the pointer is instead of waiting for an event.
 */
#include "VLCocoaPackage/CustomControlButton.h"

#include "VLCocoaPackage/IsMouseOver.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

CustomControlButton::CustomControlButton(QWidget* parent)
    : QAbstractButton(parent)
{
    // Using the button does not take keyboard focus from the window's content.
    setFocusPolicy(Qt::NoFocus);
}

void CustomControlButton::setMainImage(ImagePtr image)
{
    m_mainImage = std::move(image);
    showImageForHover();
}

void CustomControlButton::setHoveredImage(ImagePtr image)
{
    m_hoveredImage = std::move(image);
    showImageForHover();
}

void CustomControlButton::showImageForHover()
{
    const ImagePtr& shown = m_isHovered ? m_hoveredImage : m_mainImage;
    // Layout is redone only when the size differs, with no image counting as a size of its own;
    // swapping two images of equal size just repaints.
    const bool sizeChanged = (shown ? shown->size() : QSizeF()) != (m_image ? m_image->size() : QSizeF());
    m_image = shown;
    if (sizeChanged)
        updateGeometry();
    update();
}

void CustomControlButton::updateTrackingAreas()
{
    // The old area has to go before its pointer is overwritten, or it would stay registered with
    // outdated bounds.
    if (m_trackingArea)
        TrackingArea::remove(this, m_trackingArea);
    m_trackingArea = std::make_shared<TrackingArea>(QRectF(rect()),
        TrackingArea::MouseEnteredAndExited | TrackingArea::MouseMoved | TrackingArea::ActiveInKeyWindow);
    TrackingArea::add(this, m_trackingArea);
}

QSize CustomControlButton::sizeHint() const
{
    if (!m_image)
        return QSize(0, 0);
    const QSizeF size = m_image->size();
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void CustomControlButton::paintEvent(QPaintEvent*)
{
    if (!m_image)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QSizeF size = m_image->size();
    // A 24 by 12 image in a 12 by 12 button becomes 12 by 6 and is drawn 3 down from the top.
    if (size.width() > width() || size.height() > height())
        size = size.scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    m_image->draw(
        painter, QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void CustomControlButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    // An entry that is not reported leaves the hover state and the image as they were.
    if (!TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        return;
    m_isHovered = true;
    showImageForHover();
}

void CustomControlButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    if (!TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        return;
    m_isHovered = false;
    showImageForHover();
}

void CustomControlButton::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging over a title-bar button does nothing, and must not move the window.
    event->accept();
}

void CustomControlButton::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractButton::mouseReleaseEvent(event);
    // Passing this as the context drops the call if the button is destroyed within the 100 ms.
    QTimer::singleShot(100, this, [this] { recomputeHover(); });
}

void CustomControlButton::recomputeHover()
{
    if (!IsMouseOver::isInWindow(this))
        return;
    // A minimised window counts as not hovered, whatever the pointer's position.
    m_isHovered = !window()->isMinimized() && IsMouseOver::isMouseOverView(this);
    showImageForHover();
}

void CustomControlButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    updateTrackingAreas();
}

void CustomControlButton::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    updateTrackingAreas();
}
