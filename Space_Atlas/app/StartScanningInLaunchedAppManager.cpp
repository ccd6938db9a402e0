/*
 * Exchanges scan requests with other programs over the notification center. A request arrives
 * either as a scan command, heard for the manager's whole life, or as the answer to this program's
 * own launch notice, heard only for a limited window. Both are checked by checkedScanOptions() and
 * go through startScanning() to the installed block. The manager also plays the other side: it
 * waits for a launched program's notice and answers it.
 */
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"

#include "Space_Atlas/app/CanonicalFolder.h"

#include <QFile>

namespace {

// Compares the exact type, because a QVariant would also convert a number to a string.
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

// m_self holds only a pointer to this object, not ownership. Delayed work keeps a weak reference
// to it and can so tell whether the manager still exists.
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

// The identifier is the notification object by which the two sides of a launch find each other, so
// both must get it from this table.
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

// Answers nothing both for a missing path and for a wrong type; `wrongType` tells the two apart.
// One misfit value refuses the request even when the other key is good: correct bytes beside a
// number under the text key give nothing.
std::optional<QByteArray> StartScanningInLaunchedAppManager::requestedPath(
    const QVariantMap& options, bool* wrongType)
{
    const auto text = options.constFind(kPathToScanKey);
    const auto bytes = options.constFind(kPathToScanBytesKey);
    const bool textFits = text == options.constEnd() || isText(*text);
    const bool bytesFit = bytes == options.constEnd() || bytes->typeId() == QMetaType::QByteArray;
    if (wrongType)
        *wrongType = !textFits || !bytesFit;
    if (!textFits || !bytesFit)
        return std::nullopt;
    // Bytes win over text when both are present, since they carry names that text cannot.
    if (bytes != options.constEnd()) {
        // A GLib bytestring ("ay" made from a C string) ends in one NUL; the path is what
        // stands before it. Any other NUL makes the path unusable and is refused later.
        QByteArray path = bytes->toByteArray();
        if (path.endsWith('\0'))
            path.chop(1);
        return path;
    }
    // Text from another program becomes bytes here, once.
    if (text != options.constEnd())
        return QFile::encodeName(text->toString());
    return std::nullopt;
}

// The home and soft rescan keys count by their presence alone, so a key holding false still
// switches its option on.
std::optional<ScanOptions> StartScanningInLaunchedAppManager::checkedScanOptions(const QVariantMap& options)
{
    ScanOptions checked;
    checked.home = options.contains(kHomeKey);
    checked.softRescan = options.contains(kSoftRescanKey);
    bool wrongType = false;
    const std::optional<QByteArray> path = requestedPath(options, &wrongType);
    if (wrongType)
        return std::nullopt;
    // Home wins over a path, which is then not even checked.
    if (!path || checked.home)
        return checked;
    checked.path = CanonicalFolder::fromPath(*path);
    // A named folder that cannot be resolved refuses the whole request instead of starting a scan
    // without a path.
    if (!checked.path)
        return std::nullopt;
    return checked;
}

void StartScanningInLaunchedAppManager::startScanning(const ScanOptions& options)
{
    // The block is looked up when the request runs, not when it is submitted, so a block changed
    // in between is the one called.
    m_scanRequests.submit([self = std::weak_ptr<StartScanningInLaunchedAppManager*>(m_self), options] {
        auto alive = self.lock();
        if (alive && (*alive)->m_startScanningBlock)
            (*alive)->m_startScanningBlock(options);
    });
}

// A launch folder that still resolves means no other program is asked: it is scanned at once if
// the block is set, and otherwise stays in m_pathToScan. Without such a folder the manager
// announces the launch and waits for an answer.
void StartScanningInLaunchedAppManager::appWithTypeDidFinishLaunching(int type)
{
    // Must be set before subscribing, which derives its identifier from it.
    m_launchedAppType = type;
    const std::optional<QByteArray> launchFolder
        = m_pathToScan ? CanonicalFolder::fromPath(*m_pathToScan) : std::nullopt;
    if (m_pathToScan && !launchFolder)
        m_pathToScan.reset(); // no longer a folder: as if none was given
    if (m_pathToScan) {
        if (m_startScanningBlock) {
            startScanning(ScanOptions { launchFolder, false, false });
            m_pathToScan.reset();
        }
    } else {
        // Subscribes before posting, so that a quick answer finds its observer in place.
        subscribeToStartScanningForDuration(kWaitingWindowMilliseconds);
        m_center.post(
            kLaunchedAppDidFinishLaunching, startScanningIdentifierWithType(type).value_or(QString()));
    }
    if (m_selectSegmentCommand && m_selectSegmentBlock)
        m_selectSegmentBlock(*m_selectSegmentCommand);
}

void StartScanningInLaunchedAppManager::subscribeToStartScanningForDuration(int milliseconds)
{
    // A second call replaces the earlier subscription, so at most one window is open.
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
            // A timer may outlive its subscription. If A was replaced by B, A's timer finds B's
            // token here and leaves it alone.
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
    // Unlike the answer to a launch notice, a command without a path is ignored, even if it
    // carries the home key.
    if (!requestedPath(notification.userInfo) || !m_startScanningBlock)
        return;
    if (const auto options = checkedScanOptions(notification.userInfo))
        startScanning(*options);
}

// Calls the block directly, without the pacing that scan requests get.
void StartScanningInLaunchedAppManager::segmentSelectionCommandFromExternalAppEvent(
    const DistributedNotification& notification)
{
    const auto command = notification.userInfo.constFind(kSelectSegmentKey);
    if (command == notification.userInfo.constEnd() || !isText(*command) || !m_selectSegmentBlock)
        return;
    m_selectSegmentBlock(command->toString());
}

void StartScanningInLaunchedAppManager::prepareToAppLaunchingWithType(int type)
{
    // A type outside the table has no identifier to wait for, so nothing is subscribed.
    if (const auto identifier = startScanningIdentifierWithType(type))
        subscribeToLaunchedAppDidFinishLaunchingForDuration(kWaitingWindowMilliseconds, *identifier);
}

void StartScanningInLaunchedAppManager::subscribeToLaunchedAppDidFinishLaunchingForDuration(
    int milliseconds, const QString& identifier)
{
    // The handler needs its own token, which exists only once addObserver() has returned; the
    // shared slot lets it read the value filled in afterwards.
    auto token = std::make_shared<DistributedNotificationCenter::Token>(0);
    *token = m_center.addObserver(kLaunchedAppDidFinishLaunching, identifier,
        [this, token](const DistributedNotification& n) { launchedAppDidFinishLaunchingEvent(*token, n); });
    removeObserverLater(milliseconds, *token);
}

void StartScanningInLaunchedAppManager::launchedAppDidFinishLaunchingEvent(
    DistributedNotificationCenter::Token token, const DistributedNotification& notification)
{
    // Removed first, so one launch gets one answer. The notice's object goes back unchanged,
    // because the launched program listens for the answer under that same identifier.
    m_center.removeObserver(token);
    m_center.post(kLaunchedAppAskToStartScanning, notification.object);
}
