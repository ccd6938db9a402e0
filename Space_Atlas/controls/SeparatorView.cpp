/*
 * Sets one palette colour as the background when the view is constructed.
 */
#include "Space_Atlas/controls/SeparatorView.h"

#include "Space_Atlas/textkit/FigmaColor.h"

SeparatorView::SeparatorView(QWidget* parent)
    : ColoredView(parent)
{
    setBackgroundColor(FigmaColor(FigmaColor::dark_2__40percents_).color());
}
