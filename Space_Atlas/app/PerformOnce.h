#pragma once

#include <QString>

#include <functional>

namespace platform {
class UserDefaults;
}

namespace PerformOnce {

// Runs `completion` only the first time this point is reached in this installation: the
// user defaults keep a flag under the point's name. Answers whether it ran.
bool performOnceAtPoint(const QString& point, const std::function<void()>& completion);
bool performOnceAtPoint(
    const QString& point, const std::function<void()>& completion, platform::UserDefaults& defaults);

} // namespace PerformOnce
