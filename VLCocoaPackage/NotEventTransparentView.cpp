/*
 * Consumes input events by accepting them without calling the QWidget handlers, so no default
 * reaction takes place either.
 */
#include "VLCocoaPackage/NotEventTransparentView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWheelEvent>

// Each handler accepts its event, which stops Qt from passing it to the parent.

void NotEventTransparentView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void NotEventTransparentView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void NotEventTransparentView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

// The QWidget version would forward a double click to mousePressEvent; here it simply ends.
void NotEventTransparentView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void NotEventTransparentView::enterEvent(QEnterEvent* event)
{
    event->accept();
}

void NotEventTransparentView::leaveEvent(QEvent* event)
{
    event->accept();
}

void NotEventTransparentView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void NotEventTransparentView::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

// QWidget ignores keys it does not use, which would hand them to the parent.
void NotEventTransparentView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void NotEventTransparentView::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

// Qt synthesises a mouse event from a tablet event that is not accepted, so accepting it also
// prevents that follow-up.
void NotEventTransparentView::tabletEvent(QTabletEvent* event)
{
    event->accept();
}
