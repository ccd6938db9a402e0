/*
 * Sets the inherited background colour to white once, during construction.
 */
#include "Space_Atlas/controls/WhiteView.h"

WhiteView::WhiteView(QWidget* parent)
    : ColoredView(parent)
{
    setBackgroundColor(Qt::white);
}
