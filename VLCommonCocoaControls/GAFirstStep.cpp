/*
 * Paints a still picture of a tab strip with one selected tab, whose position, corners and font
 * scale with the widget's width.
 */
#include "VLCommonCocoaControls/GAFirstStep.h"

#include "VLCommonCocoaControls/GAStyles.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewLocalizable.h"

#include <QPainter>

GAFirstStep::GAFirstStep(QWidget* parent)
    : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString GAFirstStep::title() const
{
    return GrantAccessHelpViewLocalizable::text("GAHV_hightlightedTabName", "Privacy");
}

void GAFirstStep::paintEvent(QPaintEvent*)
{
    // Converts design points to pixels. At a width of 148 the factor is 2: the tab starts at x =
    // 12, is 124 wide and 32 high, and begins 18 above the middle, across the border of the two
    // backgrounds.
    const qreal k = width() / designWidth;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The window's tab strip fills the upper half.
    painter.fillRect(
        QRectF(0, 0, width(), height() / 2.0), QColor::fromRgbF(0.921875f, 0.90234375f, 0.90234375f));
    painter.fillRect(QRectF(0, height() / 2.0, width(), height() / 2.0), GAStyles::lightBackgroundColor());
    painter.setFont(GAStyles::systemFont(8 * k, this));
    const QRectF tab(6 * k, height() / 2.0 - 9 * k, width() - 12 * k, 16 * k);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GAStyles::selectedTabColor());
    painter.drawRoundedRect(tab, 3 * k, 3 * k);
    painter.setPen(GAStyles::firstStepTitleColor());
    painter.drawText(tab, Qt::AlignCenter, title());
}
