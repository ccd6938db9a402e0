#include "Space_Atlas/app/RateManagerService.h"

#include "Space_Atlas/app/RateManagerFactoryImp.h"
#include "VelmoraRate/RateManager.h"

RateManagerService::RateManagerService(std::shared_ptr<RateManager> manager)
    : m_manager(std::move(manager))
{
}

std::shared_ptr<SharedServices::RateService> RateManagerService::make()
{
    return std::make_shared<RateManagerService>(
        RateManager::create(std::make_shared<RateManagerFactoryImp>()));
}

void RateManagerService::setContactUsPresenter(std::function<void()> presenter)
{
    m_manager->setContactUsPresenter(std::move(presenter));
}

void RateManagerService::onDidFinishLaunch()
{
    m_manager->onDidFinishLaunch();
}

void RateManagerService::onRemoveCompleted(bool success, bool containsPL, bool containsRegularFiles,
    QWidget* contextWindow, bool canAutoShowInTheContext)
{
    m_manager->onRemoveCompleted(
        success, containsPL, containsRegularFiles, contextWindow, canAutoShowInTheContext);
}
