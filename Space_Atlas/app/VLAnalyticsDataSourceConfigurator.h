#pragma once

#include <memory>

class VLAnalyticsDataSource;

// Builds the analytics data source from the build's settings: sending only in a build that
// sends, the identifiers as configured (empty: none).
class VLAnalyticsDataSourceConfigurator {
public:
    static std::shared_ptr<VLAnalyticsDataSource> makeDataSource();
};
