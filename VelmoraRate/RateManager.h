#pragma once

#include "VelmoraRate/JSHandler.h"
#include "VelmoraRate/LoadersContainer.h"
#include "VelmoraRate/RateDataDecompressor.h"
#include "VelmoraRate/RateHTMLPresenterListener.h"
#include "VelmoraRate/WindowIdentifier.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class RateHTMLPresenter;
class RateManagerFactory;
class Scheduler;
class TimeSource;
class UserActionsAnalyticsManager;

// The rate package's centre: logs launches, recoveries, removals and the pages' actions; after
// a removal that allows it, asks the downloaded rule off the main thread whether to offer the
// pages, shows the first one when it says yes, and routes the pages' actions. One decision or
// presentation runs at a time: a removal reported meanwhile is logged and asks nothing.
class RateManager : public RateHTMLPresenterListener, public std::enable_shared_from_this<RateManager> {
    struct Private { };

public:
    struct Parts {
        std::shared_ptr<RateHTMLPresenter> presenter; // the shared page window's when none
        Scheduler* scheduler = nullptr; // the main queue when none
        std::shared_ptr<TimeSource> timeSource; // the system clock when none
        JSHandler jsHandler;
    };

    static std::shared_ptr<RateManager> create(std::shared_ptr<RateManagerFactory> factory);
    static std::shared_ptr<RateManager> create(std::shared_ptr<RateManagerFactory> factory, Parts parts);
    RateManager(Private, std::shared_ptr<RateManagerFactory> factory, Parts parts);
    ~RateManager() override;

    void setContactUsPresenter(std::function<void()> presenter)
    {
        m_contactUsPresenter = std::move(presenter);
    }
    const std::function<void()>& contactUsPresenter() const { return m_contactUsPresenter; }
    // Opens the product's store page: what the "Rate" link of the rate pages does after
    // closing the page. The application sets it only when its build names a store page.
    void setStorePageOpener(std::function<void()> opener) { m_storePageOpener = std::move(opener); }

    void onRemoveCompleted(bool success, bool containsPL, bool containsRegularFiles, QWidget* contextWindow,
        bool canAutoShowInTheContext);
    void onDidFinishLaunch();
    void onRecoveryUsed();
    void onPageAction(const QString& action, const std::shared_ptr<RateUniversalHTMLLoader>& loader) override;

    std::shared_ptr<RateUniversalHTMLLoader> loaderForWindow(WindowIdentifier identifier);
    UserActionsAnalyticsManager& analyticsManager() const { return *m_analyticsManager; }
    // Whether a decision or a page it led to is under way.
    bool isBusy() const { return m_busy; }

private:
    void handleDecision(bool show, QPointer<QWidget> contextWindow);
    void presentInitialPage(QWidget* contextWindow);
    void logRateKey(const QString& key);
    // A page never comes up while the window (or any window) has a sheet or a modal dialog open.
    static bool hasSheetOpen(const QWidget* window);

    std::function<void()> m_contactUsPresenter;
    std::function<void()> m_storePageOpener;
    std::shared_ptr<RateManagerFactory> m_factory;
    LoadersContainer m_loaders;
    Parts m_parts;
    std::shared_ptr<RateDataDecompressor> m_decompressor;
    std::unique_ptr<UserActionsAnalyticsManager> m_analyticsManager;
    std::atomic<bool> m_busy { false };
};
