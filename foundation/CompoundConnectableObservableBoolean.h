#pragma once

#include "foundation/SimpleObservableBoolean.h"

#include <functional>
#include <memory>

// Like CompoundObservableBoolean, but the second source is attached later: until then
// the value follows the first source alone. Holds its sources strongly.
class CompoundConnectableObservableBoolean
    : public SimpleObservableBoolean,
      public ObservableBooleanListener,
      public std::enable_shared_from_this<CompoundConnectableObservableBoolean> {
    struct Private { };

public:
    using Condition = std::function<bool(bool, bool)>;

    static std::shared_ptr<CompoundConnectableObservableBoolean> create(
        std::shared_ptr<ObservableBoolean> observable1, Condition condition);
    CompoundConnectableObservableBoolean(
        Private, std::shared_ptr<ObservableBoolean> observable1, Condition condition);
    ~CompoundConnectableObservableBoolean() override;

    const std::shared_ptr<ObservableBoolean>& observable1() const { return m_observable1; }
    const std::shared_ptr<ObservableBoolean>& observable2() const { return m_observable2; }
    // Recomputes at once (announcing a change), then follows the new source too. A source
    // attached earlier is not deregistered: its announcements only cause a recomputation.
    void setObservable2(std::shared_ptr<ObservableBoolean> observable2);

    void observableBooleanValueChanged(ObservableBoolean& sender) override;

private:
    void recompute();

    std::shared_ptr<ObservableBoolean> m_observable1;
    std::shared_ptr<ObservableBoolean> m_observable2;
    Condition m_condition;
};
