/*
 * Keeps one replaceable shadow behind a mutex. Readers get a copy made under the lock, so a later
 * setClearShadow does not alter what they already hold.
 */
#include "VLCocoaPackage/SharedShadow.h"

#include <mutex>

namespace SharedShadow {

namespace {

std::mutex& lock()
{
    static std::mutex mutex;
    return mutex;
}

Shadow& stored()
{
    static Shadow shadow = [] {
        Shadow clear;
        clear.color = Qt::transparent;
        return clear;
    }();
    return shadow;
}

} // namespace

Shadow clearShadow()
{
    std::lock_guard guard(lock());
    return stored();
}

void setClearShadow(const Shadow& shadow)
{
    std::lock_guard guard(lock());
    stored() = shadow;
}

} // namespace SharedShadow
