/*
 * Paints a rounded panel whose look follows two flags, pointer over and mouse down, and reports
 * clicks. Qt's event handlers call the base class and then pass to the plain mouse methods, which
 * change a flag and ask for a repaint. paintEvent then picks the configurator through
 * currentConfigurator, so the look is worked out from the flags at paint time and stored nowhere.
 */
#include "VLCommonCocoaControls/DiskUsageCategoryView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

DiskUsageCategoryView::DiskUsageCategoryView(QWidget* parent)
    : QWidget(parent)
{
}

void DiskUsageCategoryView::awakeFromNib()
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

void DiskUsageCategoryView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

std::shared_ptr<DiskUsageCategoryViewDelegate> DiskUsageCategoryView::delegate() const
{
    return m_delegate ? m_delegate->lock() : nullptr;
}

void DiskUsageCategoryView::setDelegate(std::optional<WeakReference<DiskUsageCategoryViewDelegate>> delegate)
{
    m_delegate = std::move(delegate);
}

void DiskUsageCategoryView::setNormalStateConfigurator(std::optional<UIConfigurator> configurator)
{
    m_normalStateConfigurator = std::move(configurator);
    update();
}

void DiskUsageCategoryView::setHoverStateConfigurator(std::optional<UIConfigurator> configurator)
{
    m_hoverStateConfigurator = std::move(configurator);
    update();
}

void DiskUsageCategoryView::setClickStateConfigurator(std::optional<UIConfigurator> configurator)
{
    m_clickStateConfigurator = std::move(configurator);
    update();
}

const std::optional<DiskUsageCategoryView::UIConfigurator>& DiskUsageCategoryView::currentConfigurator() const
{
    // With tracking off the flags still follow the mouse, but the normal look is drawn whatever
    // they say.
    if (!m_trackingEnabled)
        return m_normalStateConfigurator;
    // Pressed outranks hovered, so a press dragged off the panel keeps the click look until the
    // release.
    if (m_isMouseDown)
        return m_clickStateConfigurator;
    return m_isMouseOver ? m_hoverStateConfigurator : m_normalStateConfigurator;
}

void DiskUsageCategoryView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const std::optional<UIConfigurator>& configurator = currentConfigurator();
    // There is no fallback between states: a state without a configurator draws nothing here, even
    // if the normal one is set.
    if (!configurator)
        return;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (configurator->backgroundColor)
        painter.fillPath(path, *configurator->backgroundColor);
    if (configurator->borderColor && configurator->borderWidth > 0.0) {
        // Stroked along the bounds, so the inner half of the line shows.
        painter.setClipPath(path);
        // The pen is twice the wanted width because the clip cuts off its outer half: a
        // borderWidth of 1 gives a pen of 2, of which 1 stays visible.
        painter.strokePath(path, QPen(*configurator->borderColor, configurator->borderWidth * 2));
    }
}

void DiskUsageCategoryView::mouseEntered()
{
    const bool changed = !m_isMouseOver;
    m_isMouseOver = true;
    if (changed && m_trackingEnabled)
        update();
}

void DiskUsageCategoryView::mouseExited()
{
    const bool changed = m_isMouseOver;
    m_isMouseOver = false;
    if (changed && m_trackingEnabled)
        update();
}

void DiskUsageCategoryView::mouseDown()
{
    const bool changed = !m_isMouseDown;
    m_isMouseDown = true;
    if (changed && m_trackingEnabled)
        update();
}

void DiskUsageCategoryView::mouseUp()
{
    // A release without a recorded press is not a click.
    if (!m_isMouseDown)
        return;
    // The delegate is called before the flag is cleared, so isMouseDown() is still true during the
    // callback.
    if (const auto target = delegate())
        target->categoryViewClicked();
    m_isMouseDown = false;
    if (m_trackingEnabled)
        update();
}

void DiskUsageCategoryView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    mouseEntered();
}

void DiskUsageCategoryView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    mouseExited();
}

void DiskUsageCategoryView::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // QWidget's own handler ignores the event, so accepting must come after it; otherwise the
    // press would travel on to the parent.
    event->accept();
    mouseDown();
}

void DiskUsageCategoryView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    event->accept();
    mouseUp();
}
