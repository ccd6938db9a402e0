/*
 * Tells the rating dialog when the pointer enters or leaves a star, after Qt's own handling; once
 * the dialog is destroyed its guarded pointer is null and nothing is sent.
 */
#include "VelmoraRate/RateStarButton.h"

#include "VelmoraRate/RateDialogView.h"

RateStarButton::RateStarButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setIconSize(QSize(28, 28));
    setCursor(Qt::PointingHandCursor);
}

void RateStarButton::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    if (m_rateDialog)
        m_rateDialog->onMouseEnteredButton(this);
}

void RateStarButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    if (m_rateDialog)
        m_rateDialog->onMouseExitButton(this);
}
