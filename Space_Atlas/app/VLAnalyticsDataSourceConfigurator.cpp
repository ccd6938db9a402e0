/*
 * Gathers the compile-time settings, the suite flag and the current sub-id into one new data
 * source, which keeps its state through a wrapper around the standard user defaults.
 */
#include "Space_Atlas/app/VLAnalyticsDataSourceConfigurator.h"

#include "Space_Atlas/promotion/BundleSubIDManager.h"
#include "Space_Atlas/promotion/SuiteManager.h"
#include "analytics/VLAnalyticsDataSource.h"
#include "platform/UserDefaults.h"

namespace {

// Turns an empty setting into nullopt, so a build configured without an identifier passes none
// instead of an empty string.
std::optional<QString> configuratorSetting(const QString& value)
{
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

} // namespace

std::shared_ptr<VLAnalyticsDataSource> VLAnalyticsDataSourceConfigurator::makeDataSource()
{
    return std::make_shared<VLAnalyticsDataSource>(SuiteManager::isTidySuite(),
        configuratorSetting(QStringLiteral(SPACE_ATLAS_ANALYTICS_TRACKING_ID)),
        bool(SPACE_ATLAS_ANALYTICS_SENDING),
        configuratorSetting(QStringLiteral(SPACE_ATLAS_ANALYTICS_EVENTS_KEY)),
        BundleSubIDManager::currentSubId(), QStringLiteral("VolumeCartographer"),
        std::make_shared<AnalyticsDefaults>(platform::UserDefaults::standard()));
}
