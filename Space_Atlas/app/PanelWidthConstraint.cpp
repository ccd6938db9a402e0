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
    m_constant = std::isfinite(constant) ? std::max(0.0, constant) : 0.0;
    if (m_panel)
        m_panel->setFixedWidth(int(std::lround(m_constant)));
}
