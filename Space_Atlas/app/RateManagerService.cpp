/*
 * Puts a RateManager behind the shared services' interface: make assembles the manager with its
 * factory and store link, and the other methods forward to it.
 */
#include "Space_Atlas/app/RateManagerService.h"

#include "Space_Atlas/app/RateManagerFactoryImp.h"
#include "Space_Atlas/promotion/BrowserLink.h"
#include "Space_Atlas/promotion/PromoSettings.h"
#include "VelmoraRate/RateManager.h"

// The manager must not be null, as the forwarding methods use it unchecked.
RateManagerService::RateManagerService(std::shared_ptr<RateManager> manager)
    : m_manager(std::move(manager))
{
}

std::shared_ptr<SharedServices::RateService> RateManagerService::make(
    std::shared_ptr<PromoDownloader> pageReader)
{
    std::shared_ptr<RateManager> manager
        = RateManager::create(std::make_shared<RateManagerFactoryImp>(std::move(pageReader)));
    // The "Rate" link leads to the store page the build names; without one the page has no link.
    if (const std::optional<QUrl> store = PromoSettings::getRateTheAppLink())
        manager->setStorePageOpener([store = *store] { BrowserLink::open(store); });
    // The opener is set before the service is handed out. It holds its own copy of the store
    // address, so a later change in the settings does not reach it.
    return std::make_shared<RateManagerService>(std::move(manager));
}

void RateManagerService::setContactUsPresenter(std::function<void()> presenter)
{
    m_manager->setContactUsPresenter(std::move(presenter));
}

void RateManagerService::onDidFinishLaunch()
{
    m_manager->onDidFinishLaunch();
}

// The first three flags are neighbouring bools: the compiler would not notice a swap, so their
// order matters.
void RateManagerService::onRemoveCompleted(bool success, bool containsPL, bool containsRegularFiles,
    QWidget* contextWindow, bool canAutoShowInTheContext)
{
    m_manager->onRemoveCompleted(
        success, containsPL, containsRegularFiles, contextWindow, canAutoShowInTheContext);
}
