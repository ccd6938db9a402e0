#pragma once

#include "Space_Atlas/app/SharedServices.h"

#include <memory>

class VLAnalyticsCenter;

// The analytics centre as the shared services hold it.
class AnalyticsCenterService : public SharedServices::AnalyticsService {
public:
    explicit AnalyticsCenterService(std::unique_ptr<VLAnalyticsCenter> center);
    ~AnalyticsCenterService() override;

    // The centre around the configured data source, on the main queue.
    static std::shared_ptr<SharedServices::AnalyticsService> make();

    void onLaunchedFromQBP2WithService(int service) override;
    VLAnalyticsCenter& center() const { return *m_center; }

private:
    std::unique_ptr<VLAnalyticsCenter> m_center;
};
