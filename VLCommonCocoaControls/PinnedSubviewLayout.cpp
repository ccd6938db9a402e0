/*
 * Ties a subview's frame to its container by watching the container's resize events. The static
 * method places the subview once, then creates a filter object that reapplies the pinned parts on
 * later resizes.
 */
#include "VLCommonCocoaControls/PinnedSubviewLayout.h"

#include <QEvent>
#include <QWidget>

PinnedSubviewLayout* PinnedSubviewLayout::addPinnedSubview(
    QWidget* container, QWidget* subview, Attributes attributes)
{
    if (!container || !subview)
        return nullptr;
    subview->setParent(container);
    subview->setGeometry(container->rect());
    subview->raise();
    subview->show();
    const Attributes honoured = attributes & (Height | Width | Left | Top);
    if (!honoured)
        return nullptr;
    // Parented to the subview by the constructor, so it is deleted with it and the caller must not
    // delete it.
    return new PinnedSubviewLayout(container, subview, honoured);
}

PinnedSubviewLayout::PinnedSubviewLayout(QWidget* container, QWidget* subview, Attributes pinned)
    : QObject(subview)
    , m_container(container)
    , m_subview(subview)
    , m_pinned(pinned)
{
    container->installEventFilter(this);
}

bool PinnedSubviewLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

void PinnedSubviewLayout::apply()
{
    // Stops the pinning once either widget is gone or the subview has moved to another parent.
    if (!m_container || !m_subview || m_subview->parentWidget() != m_container)
        return;
    // Starts from the current frame so unpinned parts survive: a 100 x 50 subview pinned by Left
    // and Width becomes 200 x 50 in a 200 x 80 container.
    QRect frame = m_subview->geometry();
    const QRect bounds = m_container->rect();
    if (m_pinned & Left)
        frame.moveLeft(bounds.left());
    if (m_pinned & Top)
        frame.moveTop(bounds.top());
    if (m_pinned & Width)
        frame.setWidth(bounds.width());
    if (m_pinned & Height)
        frame.setHeight(bounds.height());
    m_subview->setGeometry(frame);
}
