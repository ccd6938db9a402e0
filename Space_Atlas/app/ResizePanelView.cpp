#include "Space_Atlas/app/ResizePanelView.h"

#include "Space_Atlas/app/PanelWidthConstraint.h"
#include "VLCocoaPackage/ResizePanelViewDelegate.h"
#include "platform/UserDefaults.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

ResizePanelView::ResizePanelView(QWidget* parent)
    : ResizePanelView(platform::UserDefaults::standard(), parent)
{
}

ResizePanelView::ResizePanelView(platform::UserDefaults& defaults, QWidget* parent)
    : QWidget(parent)
    , m_defaults(defaults)
{
    setCursor(Qt::SplitHCursor);
    setMouseTracking(true);
}

ResizePanelView::~ResizePanelView() = default;

void ResizePanelView::restoreWidthWithConstraint(PanelWidthConstraint* constraint)
{
    restoreWidthWithConstraint(constraint, platform::UserDefaults::standard());
}

void ResizePanelView::restoreWidthWithConstraint(
    PanelWidthConstraint* constraint, platform::UserDefaults& defaults)
{
    if (!constraint)
        return;
    std::optional<double> stored = defaults.doubleForKey(savePanelWidthKey);
    if (!stored) {
        if (const std::optional<qint64> whole = defaults.integerForKey(savePanelWidthKey))
            stored = double(*whole);
    }
    // A damaged entry (negative, not finite, wider than any widget) counts as none.
    const bool usable = stored && std::isfinite(*stored) && *stored >= 0.0 && *stored <= QWIDGETSIZE_MAX;
    constraint->setConstant(usable ? *stored : defaultWidth);
}

double ResizePanelView::boundedWidth(double wanted, double windowWidth)
{
    // As for a drag: the upper bound wins, and never below no width.
    const double width = std::min(std::max(defaultWidth, wanted), windowWidth - reservedWindowWidth);
    return std::max(0.0, width);
}

void ResizePanelView::setConstraint(std::shared_ptr<PanelWidthConstraint> constraint)
{
    m_constraint = std::move(constraint);
    m_chosenWidth.reset();
    if (m_constraint)
        m_chosenWidth = m_constraint->constant();
    watchWindow();
    fitToWindow();
}

void ResizePanelView::watchWindow()
{
    QWidget* current = window();
    if (current == this)
        current = nullptr;
    if (current == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = current;
    if (current)
        current->installEventFilter(this);
}

void ResizePanelView::fitToWindow()
{
    // A window not on screen yet has no width to fit; it is fitted when shown.
    if (!m_constraint || !m_chosenWidth || !m_watchedWindow || !m_watchedWindow->isVisible())
        return;
    const double width = boundedWidth(*m_chosenWidth, m_watchedWindow->width());
    if (width != m_constraint->constant())
        m_constraint->setConstant(width);
}

void ResizePanelView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchWindow();
    fitToWindow();
}

bool ResizePanelView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        fitToWindow();
    return QWidget::eventFilter(watched, event);
}

void ResizePanelView::mousePressEvent(QMouseEvent* event)
{
    if (const std::shared_ptr<ResizePanelViewDelegate> listener = delegate())
        listener->resizePanelViewWillResize(*this);
    QWidget::mousePressEvent(event);
    event->accept();
    if (!m_constraint || !window())
        return;
    m_startPoint = event->scenePosition();
    m_initialWidth = m_constraint->constant();
    m_maxWidth = window()->width() - reservedWindowWidth;
}

void ResizePanelView::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton) || !m_startPoint || !m_initialWidth || !m_constraint)
        return;
    // The panel lies right of the handle: moving left widens it.
    const double delta = m_startPoint->x() - event->scenePosition().x();
    double width = std::abs(*m_initialWidth + delta);
    width = std::min(std::max(defaultWidth, width), m_maxWidth);
    // A window narrower than the room kept for the rest leaves the panel no width, never less.
    width = std::max(0.0, width);
    m_constraint->setConstant(width);
    m_chosenWidth = width;
    // Every pointer move would rewrite the settings file: the width is stored on release.
    m_draggedWidth = width;
}

void ResizePanelView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_draggedWidth) {
        m_defaults.setDouble(savePanelWidthKey, *m_draggedWidth);
        m_draggedWidth.reset();
    }
    if (const std::shared_ptr<ResizePanelViewDelegate> listener = delegate())
        listener->resizePanelViewDidResize(*this);
}
