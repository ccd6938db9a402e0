/*
 * Builds "and", "or" and "not" conditions by handing two sources and a combining function to one
 * compound type.
 */
#include "foundation/ObservableBooleanOperators.h"

std::shared_ptr<CompoundObservableBoolean> andObservableBoolean(
    std::shared_ptr<ObservableBoolean> a, std::shared_ptr<ObservableBoolean> b)
{
    return CompoundObservableBoolean::create(
        std::move(a), std::move(b), [](bool x, bool y) { return x && y; });
}

std::shared_ptr<CompoundObservableBoolean> orObservableBoolean(
    std::shared_ptr<ObservableBoolean> a, std::shared_ptr<ObservableBoolean> b)
{
    return CompoundObservableBoolean::create(
        std::move(a), std::move(b), [](bool x, bool y) { return x || y; });
}

std::shared_ptr<CompoundObservableBoolean> notObservableBoolean(const std::shared_ptr<ObservableBoolean>& a)
{
    // With the same source on both sides, false gives !false && !false = true, and true gives
    // false.
    return CompoundObservableBoolean::create(a, a, [](bool x, bool y) { return !x && !y; });
}
