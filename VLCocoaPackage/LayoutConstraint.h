#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <set>
#include <vector>

// The layout attributes the kit constrains; the numbers are the platform's.
enum class LayoutAttribute { Left = 1, Top = 3, Leading = 5, Width = 7, Height = 8 };

class LayoutConstraint;
using LayoutConstraintPtr = std::shared_ptr<LayoutConstraint>;
using LayoutConstraintList = std::vector<LayoutConstraintPtr>;

// One equality between the same attribute of two widgets:
//   first.attribute = second.attribute * multiplier + constant.
// Active constraints are kept by a small main-thread engine that moves and sizes the
// widget to be placed whenever one of the widgets it depends on is moved, resized,
// shown or reparented. The widget placed is the one nested inside the other; between
// unrelated widgets it is the first item. Sizes are solved before positions, so
// "leading" in a right-to-left layout measures from the right edge with the new width.
// A constraint is dropped when either item is destroyed.
class LayoutConstraint : public std::enable_shared_from_this<LayoutConstraint> {
public:
    LayoutConstraint(QWidget* firstItem, LayoutAttribute attribute, QWidget* secondItem,
        double multiplier = 1.0, double constant = 0.0);

    QWidget* firstItem() const { return m_first; }
    QWidget* secondItem() const { return m_second; }
    LayoutAttribute attribute() const { return m_attribute; }
    double multiplier() const { return m_multiplier; }
    double constant() const { return m_constant; }
    // Takes effect at once while the constraint is active.
    void setConstant(double constant);

    bool isActive() const;
    void setActive(bool active);

    static void activateConstraints(const LayoutConstraintList& constraints);
    static void deactivateConstraints(const LayoutConstraintList& constraints);
    // The active constraints naming the widget as either item, in activation order.
    static LayoutConstraintList activeConstraints(const QWidget* item);

private:
    QPointer<QWidget> m_first;
    QPointer<QWidget> m_second;
    LayoutAttribute m_attribute;
    double m_multiplier;
    double m_constant;
};

// For each attribute of the set, an inactive equality of that attribute of `first` with
// the same attribute of `second` (multiplier 1, constant 0).
LayoutConstraintList equalAttributeConstraints(
    const std::set<LayoutAttribute>& attributes, QWidget* first, QWidget* second);
