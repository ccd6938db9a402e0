/*
 * Gates a callback behind a persistent flag, read and set in the user defaults.
 */
#include "Space_Atlas/app/PerformOnce.h"

#include "platform/UserDefaults.h"

namespace PerformOnce {

bool performOnceAtPoint(const QString& point, const std::function<void()>& completion)
{
    return performOnceAtPoint(point, completion, platform::UserDefaults::standard());
}

bool performOnceAtPoint(
    const QString& point, const std::function<void()>& completion, platform::UserDefaults& defaults)
{
    if (defaults.boolForKey(point, false))
        return false;
    // Set before the call, so a completion that reaches the same point again is not run twice.
    defaults.setBool(point, true);
    if (completion)
        completion();
    return true;
}

} // namespace PerformOnce
