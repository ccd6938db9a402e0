#pragma once

#include <QPointer>
#include <QWidget>

// The width of a panel laid out by a box layout, held as one settable constant: the panel
// gets exactly that width (never less than 0, never more than a widget can be).
class PanelWidthConstraint {
public:
    explicit PanelWidthConstraint(QWidget* panel, double constant = 0.0);

    QWidget* panel() const { return m_panel; }
    double constant() const { return m_constant; }
    void setConstant(double constant);

private:
    QPointer<QWidget> m_panel;
    double m_constant = 0.0;
};
