/*
 * The closure runs inside the paint event, where Qt allows painting on the view.
 */
#include "VLCocoaPackage/VLUpdateLayerHandlingView.h"

void VLUpdateLayerHandlingView::paintEvent(QPaintEvent*)
{
    if (m_onUpdateLayer)
        m_onUpdateLayer();
}
