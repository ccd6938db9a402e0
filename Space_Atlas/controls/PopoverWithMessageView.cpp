/*
 * Handles the keyboard for a popover's content; the popover is held weakly, so Escape does nothing
 * once it is gone.
 */
#include "Space_Atlas/controls/PopoverWithMessageView.h"

#include "Space_Atlas/controls/Popover.h"

#include <QKeyEvent>

PopoverWithMessageView::PopoverWithMessageView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PopoverWithMessageView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() == Qt::Key_Escape && m_popover)
        m_popover->performClose();
}
