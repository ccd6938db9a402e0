/*
 * Relays each announcement of a source to its own listeners, naming itself as the sender so that
 * they read the negated value from it. The factory registers with the source and the destructor
 * ends that registration.
 */
#include "foundation/InversedObservableBoolean.h"

std::shared_ptr<InversedObservableBoolean> InversedObservableBoolean::create(
    std::shared_ptr<ObservableBoolean> observable)
{
    auto inversed = std::make_shared<InversedObservableBoolean>(Private {}, std::move(observable));
    // Registered here and not in the constructor, because a weak reference needs an object that a
    // shared pointer already owns. The source must not be null.
    inversed->m_observable->addWithListener(inversed);
    return inversed;
}

InversedObservableBoolean::InversedObservableBoolean(Private, std::shared_ptr<ObservableBoolean> observable)
    : m_observable(std::move(observable))
{
}

InversedObservableBoolean::~InversedObservableBoolean()
{
    m_observable->removeWithListener(this);
}

void InversedObservableBoolean::addWithListener(WeakReference<ObservableBooleanListener> listener)
{
    m_listeners.add(std::move(listener));
}

void InversedObservableBoolean::removeWithListener(const ObservableBooleanListener* listener)
{
    m_listeners.remove(listener);
}

void InversedObservableBoolean::observableBooleanValueChanged(ObservableBoolean&)
{
    m_listeners.forEach(
        [this](ObservableBooleanListener& listener) { listener.observableBooleanValueChanged(*this); });
}
