/*
 * Paints the lock picture and its hint in units of the 120-point design width, so the widget's
 * width alone sets the size of both.
 */
#include "VLCommonCocoaControls/GASecondStep.h"

#include "VLCommonCocoaControls/GAHelpPictureImage.h"
#include "VLCommonCocoaControls/GAStyles.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewLocalizable.h"

#include <QPainter>

GASecondStep::GASecondStep(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString GASecondStep::title() const
{
    return GrantAccessHelpViewLocalizable::text("GAHV_lockDescription", "Click the lock to make changes");
}

void GASecondStep::paintEvent(QPaintEvent*)
{
    const qreal k = width() / designWidth;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), GAStyles::lightBackgroundColor());
    // The lock's centre lies 5 units above the middle of the widget: -20 + 30 / 2 = -5.
    const QRectF lock(18 * k, height() / 2.0 - 20 * k, 24 * k, 30 * k);
    helpPictureImage(QStringLiteral("pref_ga_lock_icon"))->draw(painter, lock);
    painter.setFont(GAStyles::systemFont(13 * k, this));
    painter.setPen(GAStyles::secondStepTitleColor());
    // The rectangle runs past the widget, so a long hint is cut at the widget's edge.
    painter.drawText(QRectF(lock.right() + 8 * k, lock.top(), width() * 2, lock.height()),
        Qt::AlignLeft | Qt::AlignVCenter, title());
}
