#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"

#include "Space_Atlas/app/CanonicalFolder.h"

namespace {

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

} // namespace

StartScanningInLaunchedAppManager& StartScanningInLaunchedAppManager::shared()
{
    // Never destroyed: it listens for the whole run.
    static auto* manager = new StartScanningInLaunchedAppManager(
        DistributedNotificationCenter::defaultCenter(), Scheduler::mainQueue());
    return *manager;
}

StartScanningInLaunchedAppManager::StartScanningInLaunchedAppManager(
    DistributedNotificationCenter& center, Scheduler& scheduler)
    : m_center(center)
    , m_scheduler(scheduler)
    , m_scanRequests(scheduler, kMinimumScanRequestIntervalMilliseconds)
    , m_self(std::make_shared<StartScanningInLaunchedAppManager*>(this))
{
    m_scanPathToken = m_center.addObserver(kScanPathCommand, std::nullopt,
        [this](const DistributedNotification& n) { scanPathCommandFromExternalAppEvent(n); });
    m_segmentToken = m_center.addObserver(kSegmentSelectionCommand, std::nullopt,
        [this](const DistributedNotification& n) { segmentSelectionCommandFromExternalAppEvent(n); });
}

StartScanningInLaunchedAppManager::~StartScanningInLaunchedAppManager()
{
    m_center.removeObserver(m_scanPathToken);
    m_center.removeObserver(m_segmentToken);
    if (m_startScanningToken)
        m_center.removeObserver(*m_startScanningToken);
}

std::optional<QString> StartScanningInLaunchedAppManager::startScanningIdentifierWithType(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("com.velmora.StovelIdentifierToStartScanning");
    case 2:
        return QStringLiteral("com.velmora.LumoSweeperIdentifierToStartScanning");
    case 3:
        return QStringLiteral("com.velmora.SpaceAtlasIdentifierToStartScanning");
    case 4:
        return QStringLiteral("com.velmora.TwinfoldExpertIdentifierToStartScanning");
    default:
        return std::nullopt;
    }
}

std::optional<QVariantMap> StartScanningInLaunchedAppManager::checkedScanOptions(const QVariantMap& options)
{
    const auto path = options.constFind(kPathToScanKey);
    if (path == options.constEnd())
        return options;
    if (!isText(*path))
        return std::nullopt;
    if (options.contains(kHomeKey))
        return options;
    const auto folder = CanonicalFolder::fromPath(path->toString());
    if (!folder)
        return std::nullopt;
    QVariantMap checked = options;
    checked.insert(kPathToScanKey, *folder);
    return checked;
}

void StartScanningInLaunchedAppManager::startScanning(const QVariantMap& options)
{
    m_scanRequests.submit([self = std::weak_ptr<StartScanningInLaunchedAppManager*>(m_self), options] {
        auto alive = self.lock();
        if (alive && (*alive)->m_startScanningBlock)
            (*alive)->m_startScanningBlock(options);
    });
}

void StartScanningInLaunchedAppManager::appWithTypeDidFinishLaunching(int type)
{
    m_launchedAppType = type;
    const auto launchOptions
        = m_pathToScan ? checkedScanOptions({ { kPathToScanKey, *m_pathToScan } }) : std::nullopt;
    if (m_pathToScan && !launchOptions)
        m_pathToScan.reset(); // no longer a folder: as if none was given
    if (m_pathToScan) {
        if (m_startScanningBlock) {
            startScanning(*launchOptions);
            m_pathToScan.reset();
        }
    } else {
        subscribeToStartScanningForDuration(kWaitingWindowMilliseconds);
        m_center.post(
            kLaunchedAppDidFinishLaunching, startScanningIdentifierWithType(type).value_or(QString()));
    }
    if (m_selectSegmentCommand && m_selectSegmentBlock)
        m_selectSegmentBlock({ { kSelectSegmentKey, *m_selectSegmentCommand } });
}

void StartScanningInLaunchedAppManager::subscribeToStartScanningForDuration(int milliseconds)
{
    if (m_startScanningToken)
        m_center.removeObserver(*m_startScanningToken);
    const auto identifier = startScanningIdentifierWithType(m_launchedAppType).value_or(QString());
    const auto token = m_center.addObserver(kLaunchedAppAskToStartScanning, identifier,
        [this](const DistributedNotification& n) { startScanningNotificationHandler(n); });
    m_startScanningToken = token;
    removeObserverLater(milliseconds, token);
}

void StartScanningInLaunchedAppManager::removeObserverLater(
    int milliseconds, DistributedNotificationCenter::Token token)
{
    m_scheduler.after(
        milliseconds, [self = std::weak_ptr<StartScanningInLaunchedAppManager*>(m_self), token] {
            auto alive = self.lock();
            if (!alive)
                return;
            StartScanningInLaunchedAppManager* manager = *alive;
            manager->m_center.removeObserver(token);
            if (manager->m_startScanningToken == token)
                manager->m_startScanningToken.reset();
        });
}

void StartScanningInLaunchedAppManager::startScanningNotificationHandler(
    const DistributedNotification& notification)
{
    // Only the first request of the window is served.
    if (m_startScanningToken) {
        m_center.removeObserver(*m_startScanningToken);
        m_startScanningToken.reset();
    }
    if (!m_startScanningBlock)
        return;
    if (const auto options = checkedScanOptions(notification.userInfo))
        startScanning(*options);
}

void StartScanningInLaunchedAppManager::scanPathCommandFromExternalAppEvent(
    const DistributedNotification& notification)
{
    const auto path = notification.userInfo.constFind(kPathToScanKey);
    if (path == notification.userInfo.constEnd() || !isText(*path) || !m_startScanningBlock)
        return;
    if (const auto options = checkedScanOptions(notification.userInfo))
        startScanning(*options);
}

void StartScanningInLaunchedAppManager::segmentSelectionCommandFromExternalAppEvent(
    const DistributedNotification& notification)
{
    const auto command = notification.userInfo.constFind(kSelectSegmentKey);
    if (command == notification.userInfo.constEnd() || !isText(*command) || !m_selectSegmentBlock)
        return;
    m_selectSegmentBlock(notification.userInfo);
}

void StartScanningInLaunchedAppManager::prepareToAppLaunchingWithType(int type)
{
    if (const auto identifier = startScanningIdentifierWithType(type))
        subscribeToLaunchedAppDidFinishLaunchingForDuration(kWaitingWindowMilliseconds, *identifier);
}

void StartScanningInLaunchedAppManager::subscribeToLaunchedAppDidFinishLaunchingForDuration(
    int milliseconds, const QString& identifier)
{
    auto token = std::make_shared<DistributedNotificationCenter::Token>(0);
    *token = m_center.addObserver(kLaunchedAppDidFinishLaunching, identifier,
        [this, token](const DistributedNotification& n) { launchedAppDidFinishLaunchingEvent(*token, n); });
    removeObserverLater(milliseconds, *token);
}

void StartScanningInLaunchedAppManager::launchedAppDidFinishLaunchingEvent(
    DistributedNotificationCenter::Token token, const DistributedNotification& notification)
{
    m_center.removeObserver(token);
    m_center.post(kLaunchedAppAskToStartScanning, notification.object);
}
