#pragma once

#include "foundation/ObservableBooleanListener.h"
#include "foundation/WeakReference.h"

// A boolean that announces its changes to listeners it holds weakly, newest first.
// Observables, their sources and their listeners are used from one thread.
class ObservableBoolean {
public:
    virtual ~ObservableBoolean() = default;
    virtual bool value() const = 0;
    // Registering twice gives two calls per announcement.
    virtual void addWithListener(WeakReference<ObservableBooleanListener> listener) = 0;
    // Removes every registration of this listener.
    virtual void removeWithListener(const ObservableBooleanListener* listener) = 0;
};
