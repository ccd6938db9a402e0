/*
 * Sizes, places and closes a frameless popup around one content view. Set the content first:
 * showing measures the window from its layout, and the position depends on that size.
 */
#include "Space_Atlas/controls/Popover.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Room between the opening rectangle and the popover.
constexpr int anchorGap = 4;
} // namespace

Popover::Popover(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Popover::setContentView(QWidget* view)
{
    if (m_contentView == view)
        return;
    // The guarded pointer turns null if the view was destroyed elsewhere, and deleting null does
    // nothing.
    delete m_contentView;
    m_contentView = view;
    if (view)
        layout()->addWidget(view);
}

void Popover::showRelativeToRect(const QRect& rect, QWidget* view)
{
    adjustSize();
    QRect anchor = rect;
    if (view)
        anchor.moveTopLeft(view->mapToGlobal(rect.topLeft()));
    // QRect's bottom is its last row, hence the 1: a rectangle at y 100 of height 20 ends at 119,
    // so the popover starts at 124.
    QPoint origin(anchor.center().x() - width() / 2, anchor.bottom() + 1 + anchorGap);
    if (const QScreen* screen = view ? view->screen() : nullptr) {
        const QRect available = screen->availableGeometry();
        // A popover wider than the screen would put the upper limit below the lower one, which
        // std::clamp forbids; the inner max makes it start at the left edge.
        origin.setX(std::clamp(
            origin.x(), available.left(), std::max(available.left(), available.right() + 1 - width())));
        // No room below: open above the rectangle.
        if (origin.y() + height() > available.bottom() + 1)
            origin.setY(anchor.top() - anchorGap - height());
    }
    move(origin);
    show();
    if (m_contentView)
        m_contentView->setFocus(Qt::PopupFocusReason);
}

void Popover::performClose()
{
    close();
}

void Popover::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT didClose();
}
