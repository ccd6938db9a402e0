/*
 * Pairs a plain boolean with a list of weakly held listeners: reading is a direct member access,
 * and only the setter can trigger an announcement.
 */
#pragma once

#include "foundation/ObservableMutableBoolean.h"
#include "foundation/WeakDelegates.h"

// A stored boolean that announces each change.
class SimpleObservableBoolean : public ObservableMutableBoolean {
public:
    // The starting value is stored without an announcement.
    explicit SimpleObservableBoolean(bool value)
        : m_value(value)
    {
    }

    bool value() const override { return m_value; }
    void setValue(bool value) override;
    void addWithListener(WeakReference<ObservableBooleanListener> listener) override;
    void removeWithListener(const ObservableBooleanListener* listener) override;

private:
    WeakDelegates<ObservableBooleanListener> m_listeners;
    bool m_value;
};
