#pragma once

#include "foundation/ObservableBoolean.h"
#include "foundation/WeakDelegates.h"

#include <memory>

// The negation of a source, read from the source each time. Holds its source strongly.
class InversedObservableBoolean : public ObservableBoolean,
                                  public ObservableBooleanListener,
                                  public std::enable_shared_from_this<InversedObservableBoolean> {
    struct Private { };

public:
    static std::shared_ptr<InversedObservableBoolean> create(std::shared_ptr<ObservableBoolean> observable);
    InversedObservableBoolean(Private, std::shared_ptr<ObservableBoolean> observable);
    ~InversedObservableBoolean() override;

    const std::shared_ptr<ObservableBoolean>& observable() const { return m_observable; }

    bool value() const override { return !m_observable->value(); }
    void addWithListener(WeakReference<ObservableBooleanListener> listener) override;
    void removeWithListener(const ObservableBooleanListener* listener) override;
    // Any sender: announces at once, without comparing values.
    void observableBooleanValueChanged(ObservableBoolean& sender) override;

private:
    std::shared_ptr<ObservableBoolean> m_observable;
    WeakDelegates<ObservableBooleanListener> m_listeners;
};
