#pragma once

#include "foundation/SimpleObservableBoolean.h"

#include <functional>
#include <memory>

// A stored boolean recomputed as condition(observable1, observable2) whenever either
// source announces; a value written from outside stays until a source announces again.
// Holds its sources strongly.
class CompoundObservableBoolean : public SimpleObservableBoolean,
                                  public ObservableBooleanListener,
                                  public std::enable_shared_from_this<CompoundObservableBoolean> {
    struct Private { };

public:
    using Condition = std::function<bool(bool, bool)>;

    // The starting value is computed without an announcement.
    static std::shared_ptr<CompoundObservableBoolean> create(std::shared_ptr<ObservableBoolean> observable1,
        std::shared_ptr<ObservableBoolean> observable2, Condition condition);
    CompoundObservableBoolean(Private, std::shared_ptr<ObservableBoolean> observable1,
        std::shared_ptr<ObservableBoolean> observable2, Condition condition);
    ~CompoundObservableBoolean() override;

    const std::shared_ptr<ObservableBoolean>& observable1() const { return m_observable1; }
    const std::shared_ptr<ObservableBoolean>& observable2() const { return m_observable2; }

    void observableBooleanValueChanged(ObservableBoolean& sender) override;

private:
    std::shared_ptr<ObservableBoolean> m_observable1;
    std::shared_ptr<ObservableBoolean> m_observable2;
    Condition m_condition;
};
