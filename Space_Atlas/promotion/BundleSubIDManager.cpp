/*
 * Keeps one sub ID for the process, loaded on first read from the bundle's info or else from the
 * user defaults.
 */
#include "Space_Atlas/promotion/BundleSubIDManager.h"

#include "Space_Atlas/promotion/MainBundleInfo.h"

#include <mutex>

namespace {

struct SubIdState {
    std::once_flag loaded;
    std::mutex mutex;
    std::optional<QString> value;
};

SubIdState& state()
{
    static SubIdState subIdState;
    return subIdState;
}

} // namespace

std::optional<QString> BundleSubIDManager::loadSubId(
    const QVariantMap& info, platform::UserDefaults& defaults)
{
    // A shipped ID wins and is stored, so a later build that ships none, or an empty one, still
    // reports it.
    const auto shipped = MainBundleInfo::stringForKey(info, MainBundleInfo::kSubIdKey);
    if (shipped && !shipped->isEmpty()) {
        defaults.setString(kDefaultsKey, *shipped);
        return shipped;
    }
    return defaults.stringForKey(kDefaultsKey);
}

std::optional<QString> BundleSubIDManager::currentSubId()
{
    SubIdState& s = state();
    std::call_once(s.loaded, [&] {
        auto loaded = loadSubId(MainBundleInfo::infoDictionary(), platform::UserDefaults::standard());
        std::lock_guard lock(s.mutex);
        s.value = std::move(loaded);
    });
    // The once flag guards just the load; the value can still be replaced later, so every access
    // takes the mutex.
    std::lock_guard lock(s.mutex);
    return s.value;
}

// Changes the value in memory and leaves the defaults untouched.
void BundleSubIDManager::setCurrentSubId(std::optional<QString> subId)
{
    SubIdState& s = state();
    // A write before the first read must not be overwritten by the load.
    std::call_once(s.loaded, [] {});
    std::lock_guard lock(s.mutex);
    s.value = std::move(subId);
}
