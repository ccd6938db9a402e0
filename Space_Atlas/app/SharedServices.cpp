/*
 * Builds the service holder from factories kept in a registry behind a mutex. installFactories()
 * fills the registry until the first shared() call reads it and closes it for the rest of the run.
 * The constructor leaves neither service null, so the accessors can dereference without a check.
 */
#include "Space_Atlas/app/SharedServices.h"

#include <mutex>

namespace {

class NoAnalytics : public SharedServices::AnalyticsService {
public:
    void onLaunchedFromQBP2WithService(int) override { }
};

// A program without a rate manager: nothing to record and no pages to offer.
class NoRate : public SharedServices::RateService {
public:
    void setContactUsPresenter(std::function<void()>) override { }
    void onDidFinishLaunch() override { }
    void onRemoveCompleted(bool, bool, bool, QWidget*, bool) override { }
};

struct Registry {
    std::mutex mutex;
    SharedServices::Factories factories;
    bool created = false;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

SharedServices& SharedServices::shared()
{
    static SharedServices* services = [] {
        Registry& r = registry();
        // The lock stays held while the constructor runs the factories, so a factory must not call
        // shared() or installFactories() itself.
        std::lock_guard lock(r.mutex);
        r.created = true;
        return new SharedServices(r.factories); // lives until the program ends
    }();
    return *services;
}

bool SharedServices::installFactories(Factories factories)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.created)
        return false;
    r.factories = std::move(factories);
    return true;
}

SharedServices::SharedServices(const Factories& factories)
{
    if (factories.makeAnalyticsService)
        m_analyticsService = factories.makeAnalyticsService();
    // Catches both a factory that was not given and one that answered null.
    if (!m_analyticsService)
        m_analyticsService = std::make_shared<NoAnalytics>();
    if (factories.makeRateService)
        m_rate = factories.makeRateService();
    if (!m_rate)
        m_rate = std::make_shared<NoRate>();
}
