/*
 * Computes a boolean from one source at first and from two once a second is attached. Each
 * announcement of a source leads to recompute, which reads both current values afresh and stores
 * the result through setValue. Objects must come from create, because registration needs a
 * shared_ptr that already owns the object.
 */
#include "foundation/CompoundConnectableObservableBoolean.h"

std::shared_ptr<CompoundConnectableObservableBoolean> CompoundConnectableObservableBoolean::create(
    std::shared_ptr<ObservableBoolean> observable1, Condition condition)
{
    auto compound = std::make_shared<CompoundConnectableObservableBoolean>(
        Private {}, std::move(observable1), std::move(condition));
    // Registration can't happen in the constructor: no shared_ptr owns the object there yet.
    compound->m_observable1->addWithListener(compound);
    return compound;
}

CompoundConnectableObservableBoolean::CompoundConnectableObservableBoolean(
    Private, std::shared_ptr<ObservableBoolean> observable1, Condition condition)
    : SimpleObservableBoolean(observable1->value())
    , m_observable1(std::move(observable1))
    , m_condition(std::move(condition))
{
}

CompoundConnectableObservableBoolean::~CompoundConnectableObservableBoolean()
{
    // The raw pointer is needed here, since weak_from_this has already expired when the destructor
    // runs.
    m_observable1->removeWithListener(this);
    if (m_observable2)
        m_observable2->removeWithListener(this);
}

void CompoundConnectableObservableBoolean::setObservable2(std::shared_ptr<ObservableBoolean> observable2)
{
    m_observable2 = std::move(observable2);
    // Keeps a source that is attached again from holding two registrations.
    if (m_observable2)
        m_observable2->removeWithListener(this);
    // The recomputation may announce, and a listener may attach yet another source.
    const std::shared_ptr<ObservableBoolean> attached = m_observable2;
    // With a null second source this falls back to the first source's value, and nothing is
    // registered below.
    recompute();
    if (attached)
        attached->addWithListener(weak_from_this());
}

void CompoundConnectableObservableBoolean::observableBooleanValueChanged(ObservableBoolean&)
{
    recompute();
}

void CompoundConnectableObservableBoolean::recompute()
{
    setValue(
        m_observable2 ? m_condition(m_observable1->value(), m_observable2->value()) : m_observable1->value());
}
