/*
 * Records usage events and carries a finished removal through to a rating page. onRemoveCompleted
 * starts the rule on a pool thread, handleDecision takes a yes back to the main queue, and
 * presentInitialPage hands the page to the presenter. m_busy is set when the rule starts and has
 * to be cleared on each way out: a no, an open sheet, a refused page or the sheet's end. Clicks in
 * a page arrive through onPageAction, which logs them and picks the next page or callback.
 */
#include "VelmoraRate/RateManager.h"

#include "VLCocoaPackage/Tabs.h"
#include "VelmoraRate/DispatchStrategy.h"
#include "VelmoraRate/RateHTMLPresenterImp.h"
#include "VelmoraRate/RateManagerFactory.h"
#include "VelmoraRate/RateShowRule.h"
#include "VelmoraRate/RateWindowController.h"
#include "VelmoraRate/TimeSource.h"
#include "VelmoraRate/UserActionsAnalyticsManager.h"
#include "VelmoraRate/VersionSource.h"
#include "foundation/Scheduler.h"
#include "platform/MainQueue.h"

#include <QApplication>
#include <QThreadPool>

std::shared_ptr<RateManager> RateManager::create(std::shared_ptr<RateManagerFactory> factory)
{
    return create(std::move(factory), Parts());
}

std::shared_ptr<RateManager> RateManager::create(std::shared_ptr<RateManagerFactory> factory, Parts parts)
{
    auto manager = std::make_shared<RateManager>(Private(), std::move(factory), std::move(parts));
    QStringList preloaded;
    for (WindowIdentifier identifier : manager->m_factory->preloadedWindowIdentifiers())
        preloaded.append(WindowIdentifiers::rawValue(identifier));
    manager->m_loaders.preloadLoaders(preloaded);
    // The listener needs a weak pointer to the manager, which does not exist until make_shared has
    // returned, so this happens here and not in the constructor.
    manager->m_parts.presenter->listeners().add(std::weak_ptr<RateHTMLPresenterListener>(manager));
    return manager;
}

RateManager::RateManager(Private, std::shared_ptr<RateManagerFactory> factory, Parts parts)
    : m_factory(std::move(factory))
    , m_loaders(m_factory)
    , m_parts(std::move(parts))
    , m_decompressor(m_factory->decompressor())
{
    // The scheduler and time source are settled first, since the default presenter and the
    // analytics manager below are built from them.
    if (!m_parts.scheduler)
        m_parts.scheduler = &Scheduler::mainQueue();
    if (!m_parts.timeSource)
        m_parts.timeSource = std::make_shared<RealTimeSource>();
    if (!m_parts.presenter) {
        RateManagerFactory* source = m_factory.get();
        m_parts.presenter = std::make_shared<RateHTMLPresenterImp>(
            [source] { return source->mainWindow(); }, *m_parts.scheduler, RateWindowController::shared());
    }
    m_analyticsManager = std::make_unique<UserActionsAnalyticsManager>(m_factory->privateAnalyticsDirectory(),
        m_parts.timeSource, std::make_shared<RealDispatchStrategy>(), std::make_shared<VersionSourceImp>());
}

RateManager::~RateManager()
{
    // Removal goes by address, because weak pointers to this object have already expired when the
    // destructor runs.
    m_parts.presenter->listeners().remove(this);
}

std::shared_ptr<RateUniversalHTMLLoader> RateManager::loaderForWindow(WindowIdentifier identifier)
{
    return m_loaders.loaderFor(WindowIdentifiers::rawValue(identifier));
}

void RateManager::onDidFinishLaunch()
{
    m_analyticsManager->launchActions().add();
}

void RateManager::onRecoveryUsed()
{
    m_analyticsManager->recoveryActions().add();
}

void RateManager::onRemoveCompleted(bool success, bool containsPL, bool containsRegularFiles,
    QWidget* contextWindow, bool canAutoShowInTheContext)
{
    // Logged ahead of the early returns, so a removal that may not show a page still counts in the
    // rule's data.
    m_analyticsManager->addRemoveAction(success, containsPL, containsRegularFiles);
    if (!canAutoShowInTheContext)
        return;
    const std::optional<QString> script = loaderForWindow(m_factory->initialWindowIdentifier())->pathToJS();
    // The script is tested first, so a missing one returns without setting the flag. The exchange
    // tests and sets in one step, which lets just one of two competing calls go on.
    if (!script || m_busy.exchange(true))
        return;
    QPointer<QWidget> window(contextWindow);
    // The task holds a shared pointer, so the manager outlives the rule's run. Without a
    // decompressor the answer is no.
    QThreadPool::globalInstance()->start([self = shared_from_this(), path = *script, window] {
        const bool show = self->m_decompressor
            && RateShowRule::evaluate(path, *self->m_decompressor, *self->m_analyticsManager,
                self->m_parts.jsHandler, *self->m_parts.timeSource);
        self->handleDecision(show, window);
    });
}

void RateManager::handleDecision(bool show, QPointer<QWidget> contextWindow)
{
    // Called on the pool thread, hence the atomic flag and the hop to the main queue before
    // widgets are touched. On a yes the flag stays set across that hop.
    if (!show) {
        m_busy = false;
        return;
    }
    platform::MainQueue::async(
        [self = shared_from_this(), contextWindow] { self->presentInitialPage(contextWindow); });
}

bool RateManager::hasSheetOpen(const QWidget* window)
{
    return QApplication::activeModalWidget() || (window && Tabs::vl_hasAnySheet(window->window()));
}

// Open sheets are looked for here and not when the removal is reported, since the user may have
// opened one while the rule ran.
void RateManager::presentInitialPage(QWidget* contextWindow)
{
    // The user is busy with a question or a result: the page waits for a later removal.
    if (hasSheetOpen(contextWindow ? contextWindow : m_factory->mainWindow())) {
        m_busy = false;
        return;
    }
    const std::shared_ptr<RateUniversalHTMLLoader> loader
        = loaderForWindow(m_factory->initialWindowIdentifier());
    // The callback holds the manager weakly, so a sheet that stays open does not keep it alive.
    const bool shown = m_parts.presenter->showHTML(loader, contextWindow, [weak = weak_from_this()] {
        if (const std::shared_ptr<RateManager> self = weak.lock())
            self->m_busy = false;
    });
    // A refused page never runs the callback, so the flag is cleared by hand.
    if (!shown) {
        m_busy = false;
        return;
    }
    logRateKey(loader->typeIdentifier());
}

void RateManager::logRateKey(const QString& key)
{
    EmptyActionsSyncContainer* log = nullptr;
    {
        // The lock covers just the lookup; add() runs after it is released.
        std::lock_guard lock(m_analyticsManager->rateActions().containersLock());
        log = m_analyticsManager->rateActions().container(key);
    }
    if (log)
        log->add();
}

void RateManager::onPageAction(const QString& action, const std::shared_ptr<RateUniversalHTMLLoader>& loader)
{
    if (!loader)
        return;
    const QString page = loader->typeIdentifier();
    // Page and action form one key, so "action_in_like" on page P is logged under
    // "P-action_in_like". An action of an unknown page is logged too, but goes no further.
    logRateKey(page + QLatin1Char('-') + action);
    const std::optional<WindowIdentifier> identifier = WindowIdentifiers::fromRawValue(page);
    if (!identifier)
        return;
    std::optional<WindowIdentifier> next;
    bool contactUs = false;
    const bool rate = (*identifier == WindowIdentifier::rate || *identifier == WindowIdentifier::rateFour)
        && action == QStringLiteral("action_%1_rate").arg(page);
    if (*identifier == WindowIdentifier::likeDislike) {
        if (action == QLatin1String("action_in_dislike"))
            next = WindowIdentifier::complaint;
        else if (action == QLatin1String("action_in_like"))
            next = WindowIdentifier::rate;
        else if (action == QLatin1String("action_in_likeFour"))
            next = WindowIdentifier::rateFour;
    } else if (*identifier == WindowIdentifier::complaint) {
        contactUs = action == QLatin1String("action_cm_contactus");
    }
    // Any action of a known page closes it, even one that matches no branch above. The next page
    // is shown after that, with no context window, so the presenter chooses the parent.
    m_parts.presenter->hideHTML();
    if (next)
        m_parts.presenter->showHTML(loaderForWindow(*next), nullptr);
    if (contactUs && m_contactUsPresenter)
        m_contactUsPresenter();
    if (rate && m_storePageOpener)
        m_storePageOpener();
}
