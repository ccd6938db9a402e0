/*
 * Keeps equalities between widget attributes true by moving and sizing one widget of each pair.
 * Activating a constraint puts it in the engine's list and installs an event filter on both items;
 * a later change to either item gathers the widgets to be placed and solves each. Solving runs
 * that widget's constraints over one floating-point frame and sets the geometry once at the end.
 * The list shares ownership, so an active constraint lives on after its creator lets go of it.
 */
#include "VLCocoaPackage/LayoutConstraint.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the active constraints and re-places their widgets when the widgets they
// depend on change. Main thread only, like every widget.
class ConstraintEngine : public QObject {
public:
    // Created on first use and never deleted, so it is still there for widgets destroyed late in
    // shutdown.
    static ConstraintEngine& shared()
    {
        static ConstraintEngine* engine = new ConstraintEngine;
        return *engine;
    }

    bool isActive(const LayoutConstraint* constraint) const
    {
        // Compares identity, not content: two constraints with equal values are separate entries.
        return std::any_of(m_active.begin(), m_active.end(),
            [&](const LayoutConstraintPtr& active) { return active.get() == constraint; });
    }

    void activate(const LayoutConstraintPtr& constraint)
    {
        // An item that is null or already destroyed makes the call do nothing, and a constraint
        // listed twice is kept once.
        if (!constraint->firstItem() || !constraint->secondItem() || isActive(constraint.get()))
            return;
        m_active.push_back(constraint);
        watch(constraint->firstItem());
        watch(constraint->secondItem());
    }

    // Only future placement stops: the widget keeps its present geometry, and both items stay
    // watched.
    void deactivate(const LayoutConstraint* constraint)
    {
        std::erase_if(
            m_active, [&](const LayoutConstraintPtr& active) { return active.get() == constraint; });
    }

    LayoutConstraintList constraintsNaming(const QWidget* item) const
    {
        LayoutConstraintList found;
        for (const LayoutConstraintPtr& constraint : m_active) {
            if (constraint->firstItem() == item || constraint->secondItem() == item)
                found.push_back(constraint);
        }
        return found;
    }

    // The widget a constraint moves: the one nested in the other, else the first item.
    static QWidget* placedItem(const LayoutConstraint& constraint)
    {
        QWidget* first = constraint.firstItem();
        QWidget* second = constraint.secondItem();
        // With a panel as first item and its child as second, the child moves; between two
        // siblings the first item moves.
        if (first && second && first->isAncestorOf(second))
            return second;
        return first;
    }

    void solve(QWidget* placed)
    {
        // setGeometry below can send move and resize events that come back here through the event
        // filter. The set stops a widget from being solved inside its own solve.
        if (!placed || m_solving.count(placed))
            return;
        m_solving.insert(placed);
        QRectF frame = placed->geometry();
        // Sizes first, so positions measured from a trailing edge see the final size.
        for (bool sizes : { true, false }) {
            // Constraints apply in activation order, so where two set the same attribute the later
            // one wins.
            for (const LayoutConstraintPtr& constraint : m_active) {
                if (placedItem(*constraint) != placed)
                    continue;
                const LayoutAttribute attribute = constraint->attribute();
                const bool isSize
                    = attribute == LayoutAttribute::Width || attribute == LayoutAttribute::Height;
                if (isSize == sizes)
                    apply(*constraint, placed, frame);
            }
        }
        const QRect rounded = frame.toRect();
        // Compared after rounding, so a frame differing only by a fraction of a pixel causes no
        // new events and chains of dependent widgets can settle.
        if (rounded != placed->geometry())
            placed->setGeometry(rounded);
        m_solving.erase(placed);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::ParentChange:
        case QEvent::LayoutDirectionChange:
            // The cast holds because watch() installs this filter on widgets only.
            resolveAround(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        // The event is only observed; the widget still receives it.
        return false;
    }

private:
    void watch(QWidget* item)
    {
        // Watching an item once keeps a widget named by many constraints from getting a second
        // destroyed connection.
        if (m_watched.count(item))
            return;
        m_watched.insert(item);
        item->installEventFilter(this);
        // By the time this signal arrives the widget part is gone, so `item` serves only as an
        // address. The constraints' guarded pointers may already be null, which is why a null item
        // also removes a constraint.
        connect(item, &QObject::destroyed, this, [this, item](QObject*) {
            m_watched.erase(item);
            std::erase_if(m_active, [item](const LayoutConstraintPtr& constraint) {
                QWidget* first = constraint->firstItem();
                QWidget* second = constraint->secondItem();
                return !first || !second || first == item || second == item;
            });
        });
    }

    // Re-places every widget whose constraints name the changed widget.
    void resolveAround(QWidget* changed)
    {
        // Gathered before any is solved, because setting a geometry can run code that changes
        // m_active during the walk. A child pinned by four constraints is listed, and so solved,
        // once.
        std::vector<QWidget*> placed;
        for (const LayoutConstraintPtr& constraint : m_active) {
            if (constraint->firstItem() != changed && constraint->secondItem() != changed)
                continue;
            QWidget* item = placedItem(*constraint);
            if (std::find(placed.begin(), placed.end(), item) == placed.end())
                placed.push_back(item);
        }
        for (QWidget* item : placed)
            solve(item);
    }

    // The frame of `reference` in the coordinates of the placed widget's parent.
    static QRectF referenceFrame(const QWidget* reference, const QWidget* placed)
    {
        // A child's geometry is measured from its parent's top left corner, so the parent itself
        // counts as starting at (0, 0), wherever it lies. Other references go through global
        // coordinates, which are used directly if the placed widget has no parent.
        const QWidget* parent = placed->parentWidget();
        if (reference == parent)
            return QRectF(reference->rect());
        QPointF origin = reference->mapToGlobal(QPointF(0, 0));
        if (parent)
            origin = parent->mapFromGlobal(origin);
        return QRectF(origin, QSizeF(reference->size()));
    }

    // The attribute's value; "leading" is mirrored in a right-to-left layout so that
    // one formula serves both directions.
    static double value(const QRectF& frame, LayoutAttribute attribute, bool rightToLeft)
    {
        switch (attribute) {
        case LayoutAttribute::Left:
            return frame.x();
        case LayoutAttribute::Top:
            return frame.y();
        case LayoutAttribute::Leading:
            // The right edge is negated so that a larger value means further from the leading
            // side, as it does left to right.
            return rightToLeft ? -(frame.x() + frame.width()) : frame.x();
        case LayoutAttribute::Width:
            return frame.width();
        case LayoutAttribute::Height:
            return frame.height();
        }
        return 0;
    }

    static void setValue(QRectF& frame, LayoutAttribute attribute, bool rightToLeft, double value)
    {
        switch (attribute) {
        case LayoutAttribute::Left:
            frame.moveLeft(value);
            break;
        case LayoutAttribute::Top:
            frame.moveTop(value);
            break;
        case LayoutAttribute::Leading:
            // Inverts value() using the frame's current width. In a parent 200 wide, leading is
            // -200; a constant of 10 makes it -190, so a child 50 wide goes to x = 140 and its
            // right edge to 190, 10 in from the parent's.
            if (rightToLeft)
                frame.moveLeft(-value - frame.width());
            else
                frame.moveLeft(value);
            break;
        case LayoutAttribute::Width:
            // A negative result, as from a constant larger than the reference, becomes size 0.
            frame.setWidth(std::max(0.0, value));
            break;
        case LayoutAttribute::Height:
            frame.setHeight(std::max(0.0, value));
            break;
        }
    }

    static void apply(const LayoutConstraint& constraint, const QWidget* placed, QRectF& frame)
    {
        const bool placedIsFirst = constraint.firstItem() == placed;
        const QWidget* reference = placedIsFirst ? constraint.secondItem() : constraint.firstItem();
        // The placed widget's direction is used for both sides, so the two leading values share
        // one sign convention.
        const bool rightToLeft = placed->isRightToLeft();
        const double referenceValue
            = value(referenceFrame(reference, placed), constraint.attribute(), rightToLeft);
        double placedValue;
        if (placedIsFirst) {
            placedValue = referenceValue * constraint.multiplier() + constraint.constant();
        } else {
            // With multiplier 0 the first item does not depend on the second, so there is nothing
            // to solve for and the attribute stays as it is.
            if (constraint.multiplier() == 0)
                return;
            // Solves the equality for the second item: a first value of 110 with multiplier 2 and
            // constant 10 gives 50.
            placedValue = (referenceValue - constraint.constant()) / constraint.multiplier();
        }
        setValue(frame, constraint.attribute(), rightToLeft, placedValue);
    }

    // Kept in activation order, which decides both which constraint wins and what
    // activeConstraints returns.
    LayoutConstraintList m_active;
    // Plain addresses without ownership, removed when the widget is destroyed.
    std::set<QWidget*> m_watched;
    std::set<QWidget*> m_solving;
};

} // namespace

LayoutConstraint::LayoutConstraint(
    QWidget* firstItem, LayoutAttribute attribute, QWidget* secondItem, double multiplier, double constant)
    : m_first(firstItem)
    , m_second(secondItem)
    , m_attribute(attribute)
    , m_multiplier(multiplier)
    , m_constant(constant)
{
}

void LayoutConstraint::setConstant(double constant)
{
    m_constant = constant;
    if (isActive())
        ConstraintEngine::shared().solve(ConstraintEngine::placedItem(*this));
}

bool LayoutConstraint::isActive() const
{
    return ConstraintEngine::shared().isActive(this);
}

void LayoutConstraint::setActive(bool active)
{
    // Needs the constraint to be owned by a shared_ptr, since the engine takes a share in it;
    // deactivating needs only its address.
    if (active)
        activateConstraints({ shared_from_this() });
    else
        ConstraintEngine::shared().deactivate(this);
}

void LayoutConstraint::activateConstraints(const LayoutConstraintList& constraints)
{
    ConstraintEngine& engine = ConstraintEngine::shared();
    // The whole batch becomes active before anything is solved. Otherwise a widget could be placed
    // by its leading edge with its old width and then moved again.
    for (const LayoutConstraintPtr& constraint : constraints)
        engine.activate(constraint);
    std::vector<QWidget*> placed;
    for (const LayoutConstraintPtr& constraint : constraints) {
        QWidget* item = ConstraintEngine::placedItem(*constraint);
        if (item && std::find(placed.begin(), placed.end(), item) == placed.end())
            placed.push_back(item);
    }
    for (QWidget* item : placed)
        engine.solve(item);
}

void LayoutConstraint::deactivateConstraints(const LayoutConstraintList& constraints)
{
    for (const LayoutConstraintPtr& constraint : constraints)
        ConstraintEngine::shared().deactivate(constraint.get());
}

LayoutConstraintList LayoutConstraint::activeConstraints(const QWidget* item)
{
    return ConstraintEngine::shared().constraintsNaming(item);
}

LayoutConstraintList equalAttributeConstraints(
    const std::set<LayoutAttribute>& attributes, QWidget* first, QWidget* second)
{
    LayoutConstraintList constraints;
    // The set yields its attributes in the order of their enum values, each once, whatever order
    // the caller wrote them in.
    for (LayoutAttribute attribute : attributes)
        constraints.push_back(std::make_shared<LayoutConstraint>(first, attribute, second));
    return constraints;
}
