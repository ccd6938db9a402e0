/*
 * Turns pointer moves over the view into a notification on the default centre, so the view needs
 * no link to the panel that closes the hint.
 */
#include "Space_Atlas/diagram/CloseHintView.h"

#include "Space_Atlas/diagram/PanelController.h"
#include "platform/NotificationCenter.h"

#include <QMouseEvent>

CloseHintView::CloseHintView(QWidget* parent)
    : QWidget(parent)
{
    myAddTrackingArea();
}

CloseHintView::~CloseHintView()
{
    myRemoveTrackingArea();
}

void CloseHintView::myAddTrackingArea()
{
    setMouseTracking(true);
}

void CloseHintView::myRemoveTrackingArea()
{
    setMouseTracking(false);
}

void CloseHintView::updateTrackingAreas()
{
    myRemoveTrackingArea();
    myAddTrackingArea();
}

void CloseHintView::mouseMoveEvent(QMouseEvent* event)
{
    platform::NotificationCenter::defaultCenter().post(QString(PanelController::closeHintPanelNotification));
    // The base class ignores the event, so the move goes on to the parent.
    QWidget::mouseMoveEvent(event);
}
