#include "Space_Atlas/app/PanelWidthConstraint.h"

#include <algorithm>
#include <cmath>

PanelWidthConstraint::PanelWidthConstraint(QWidget* panel, double constant)
    : m_panel(panel)
{
    setConstant(constant);
}

void PanelWidthConstraint::setConstant(double constant)
{
    // Within what a widget can take, so that the width always converts to an int.
    m_constant = std::isfinite(constant) ? std::clamp(constant, 0.0, double(QWIDGETSIZE_MAX)) : 0.0;
    if (m_panel)
        m_panel->setFixedWidth(int(std::lround(m_constant)));
}
