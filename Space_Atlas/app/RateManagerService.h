#pragma once

#include "Space_Atlas/app/SharedServices.h"

#include <memory>

class PromoDownloader;
class QWidget;
class RateManager;

// The rate manager as the shared services hold it.
class RateManagerService : public SharedServices::RateService {
public:
    explicit RateManagerService(std::shared_ptr<RateManager> manager);

    // The manager over the application's factory, reading the pages' feeds through `pageReader`
    // (none reads nothing).
    static std::shared_ptr<SharedServices::RateService> make(std::shared_ptr<PromoDownloader> pageReader);

    void setContactUsPresenter(std::function<void()> presenter) override;
    void onDidFinishLaunch() override;
    void onRemoveCompleted(bool success, bool containsPL, bool containsRegularFiles, QWidget* contextWindow,
        bool canAutoShowInTheContext) override;
    const std::shared_ptr<RateManager>& manager() const { return m_manager; }

private:
    std::shared_ptr<RateManager> m_manager;
};
