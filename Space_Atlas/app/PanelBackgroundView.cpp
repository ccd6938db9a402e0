/*
 * The empty paint handler adds nothing over whatever lies behind the widget.
 */
#include "Space_Atlas/app/PanelBackgroundView.h"

PanelBackgroundView::PanelBackgroundView(QWidget* parent)
    : QWidget(parent)
{
}

void PanelBackgroundView::paintEvent(QPaintEvent*) { }
