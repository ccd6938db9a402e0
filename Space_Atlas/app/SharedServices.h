#pragma once

#include <functional>
#include <memory>

class QWidget;

// The application-wide holder of the two long-lived services: the analytics centre and
// the rate manager, created together on first use and kept until the program ends.
//
// The services themselves live in their own packages; the holder knows them through the
// little it asks of them, and the program installs factories for the real ones before the
// first use. Without factories it holds services that do nothing.
class SharedServices {
public:
    // What the program start asks of the analytics centre (through its sessions manager).
    class AnalyticsService {
    public:
        virtual ~AnalyticsService() = default;
        // Records, once per run, that the maker's cleaner suite started the application.
        virtual void onLaunchedFromQBP2WithService(int service) = 0;
    };

    // What the application delegate asks of the rate manager.
    class RateService {
    public:
        virtual ~RateService() = default;
        virtual void setContactUsPresenter(std::function<void()> presenter) = 0;
        // Records one launch in the usage logs.
        virtual void onDidFinishLaunch() = 0;
        // Records a finished removal; may offer the rate pages over the window.
        virtual void onRemoveCompleted(bool success, bool containsPL, bool containsRegularFiles,
            QWidget* contextWindow, bool canAutoShowInTheContext)
            = 0;
    };

    struct Factories {
        std::function<std::shared_ptr<AnalyticsService>()> makeAnalyticsService;
        std::function<std::shared_ptr<RateService>()> makeRateService;
    };

    // The single instance, created on first use, once, from any thread.
    static SharedServices& shared();
    // Takes effect only before the first use of shared(); answers whether it did.
    static bool installFactories(Factories factories);

    // Creates the analytics centre first, then the rate manager.
    explicit SharedServices(const Factories& factories);

    AnalyticsService& analyticsService() const { return *m_analyticsService; }
    RateService& rate() const { return *m_rate; }

private:
    std::shared_ptr<AnalyticsService> m_analyticsService;
    std::shared_ptr<RateService> m_rate;
};
