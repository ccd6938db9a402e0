/*
 * The empty paint handler adds nothing over whatever lies behind the widget.
 */
#include "Space_Atlas/app/PanelBackgroudView.h"

PanelBackgroudView::PanelBackgroudView(QWidget* parent)
    : QWidget(parent)
{
}

void PanelBackgroudView::paintEvent(QPaintEvent*) { }
