/*
 * Keeps one value in memory and calls its listeners before the setter returns.
 */
#include "foundation/SimpleObservableBoolean.h"

void SimpleObservableBoolean::setValue(bool value)
{
    const bool old = m_value;
    // Stored before the announcement, so a listener that reads value() gets the new value.
    m_value = value;
    if (old != value)
        m_listeners.forEach(
            [this](ObservableBooleanListener& listener) { listener.observableBooleanValueChanged(*this); });
}

void SimpleObservableBoolean::addWithListener(WeakReference<ObservableBooleanListener> listener)
{
    m_listeners.add(std::move(listener));
}

void SimpleObservableBoolean::removeWithListener(const ObservableBooleanListener* listener)
{
    m_listeners.remove(listener);
}
