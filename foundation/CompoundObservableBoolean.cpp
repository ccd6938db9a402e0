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

CompoundObservableBoolean::CompoundObservableBoolean(Private, std::shared_ptr<ObservableBoolean> observable1,
    std::shared_ptr<ObservableBoolean> observable2, Condition condition)
    : m_observable1(std::move(observable1))
    , m_observable2(std::move(observable2))
    , m_condition(std::move(condition))
    , m_value(m_condition(m_observable1->value(), m_observable2->value()))
{
}

CompoundObservableBoolean::~CompoundObservableBoolean()
{
    m_observable1->removeWithListener(this);
    m_observable2->removeWithListener(this);
}

void CompoundObservableBoolean::setValue(bool value)
{
    const bool old = m_value;
    m_value = value;
    if (old != value)
        m_listeners.forEach(
            [this](ObservableBooleanListener& listener) { listener.observableBooleanValueChanged(*this); });
}

void CompoundObservableBoolean::addWithListener(WeakReference<ObservableBooleanListener> listener)
{
    m_listeners.add(std::move(listener));
}

void CompoundObservableBoolean::removeWithListener(const ObservableBooleanListener* listener)
{
    m_listeners.remove(listener);
}

void CompoundObservableBoolean::observableBooleanValueChanged(ObservableBoolean&)
{
    setValue(m_condition(m_observable1->value(), m_observable2->value()));
}
