/*
 * Keeps a boolean equal to a condition over two sources, both present from the start. create
 * builds the object and then registers it with both; each later announcement runs the condition
 * again on their current values.
 */
#include "foundation/CompoundObservableBoolean.h"

std::shared_ptr<CompoundObservableBoolean> CompoundObservableBoolean::create(
    std::shared_ptr<ObservableBoolean> observable1, std::shared_ptr<ObservableBoolean> observable2,
    Condition condition)
{
    auto compound = std::make_shared<CompoundObservableBoolean>(
        Private {}, std::move(observable1), std::move(observable2), std::move(condition));
    compound->m_observable1->addWithListener(compound);
    compound->m_observable2->addWithListener(compound);
    return compound;
}

// The base class is initialized before the members, so the condition and both sources are used
// here before they are moved from. With an "and" condition over true and false, the value starts
// as false.
CompoundObservableBoolean::CompoundObservableBoolean(Private, std::shared_ptr<ObservableBoolean> observable1,
    std::shared_ptr<ObservableBoolean> observable2, Condition condition)
    : SimpleObservableBoolean(condition(observable1->value(), observable2->value()))
    , m_observable1(std::move(observable1))
    , m_observable2(std::move(observable2))
    , m_condition(std::move(condition))
{
}

CompoundObservableBoolean::~CompoundObservableBoolean()
{
    m_observable1->removeWithListener(this);
    m_observable2->removeWithListener(this);
}

void CompoundObservableBoolean::observableBooleanValueChanged(ObservableBoolean&)
{
    setValue(m_condition(m_observable1->value(), m_observable2->value()));
}
