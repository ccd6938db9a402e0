#pragma once

#include "foundation/CompoundObservableBoolean.h"

#include <memory>

// Compound observables for the common conditions; their starting values are computed
// without an announcement.
std::shared_ptr<CompoundObservableBoolean> andObservableBoolean(
    std::shared_ptr<ObservableBoolean> a, std::shared_ptr<ObservableBoolean> b);
std::shared_ptr<CompoundObservableBoolean> orObservableBoolean(
    std::shared_ptr<ObservableBoolean> a, std::shared_ptr<ObservableBoolean> b);
// The negation of `a`, following it through two registrations with it.
std::shared_ptr<CompoundObservableBoolean> notObservableBoolean(const std::shared_ptr<ObservableBoolean>& a);
