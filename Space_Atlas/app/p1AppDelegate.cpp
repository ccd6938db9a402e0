/*
 * Carries the application from launch to quit and turns outside requests into calls on the scan
 * commands. launch() runs the set-up steps in a fixed order, and the last of them queues the
 * hand-over of two blocks to the scan-request manager. Requests then arrive through those blocks,
 * or through the open-file methods, and are checked against the file system before a folder is
 * scanned. The scan commands are held weakly, so a request that comes when they are gone is
 * dropped. Delayed work holds the delegate through a QPointer for the same reason.
 */
#include "Space_Atlas/app/p1AppDelegate.h"

#include "Space_Atlas/app/CanonicalFolder.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "Space_Atlas/app/VelmoraFallManager.h"
#include "foundation/Scheduler.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QGuiApplication>

namespace {

void run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

void post(const QString& name)
{
    platform::NotificationCenter::defaultCenter().post(name);
}

} // namespace

p1AppDelegate::p1AppDelegate(Hooks hooks, StartScanningInLaunchedAppManager& scanRequests,
    Scheduler& scheduler, platform::UserDefaults& defaults, std::function<SharedServices&()> services,
    QObject* parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
    , m_scanRequests(scanRequests)
    , m_scheduler(scheduler)
    , m_defaults(defaults)
    , m_services(std::move(services))
{
}

// Call setWindow() and setScanCommands() first: without a window the movable-background hook is
// skipped, and without commands a single opened path is dropped.
void p1AppDelegate::launch(const QByteArrayList& openedPaths)
{
    awakeFromNib();
    applicationWillFinishLaunching();
    if (openedPaths.size() == 1)
        applicationOpenFile(openedPaths.first());
    else if (openedPaths.size() > 1)
        applicationOpenFiles(openedPaths);
    applicationDidFinishLaunching();
}

void p1AppDelegate::observeApplication(QGuiApplication* application)
{
    application->setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
    // Taken from the present state, so an application that is already active gets no activation
    // call until it has been inactive once.
    m_wasActive = application->applicationState() == Qt::ApplicationActive;
    connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool wasActive = m_wasActive;
        m_wasActive = state == Qt::ApplicationActive;
        switch (state) {
        case Qt::ApplicationActive:
            if (!wasActive)
                applicationDidBecomeActive();
            break;
        case Qt::ApplicationInactive:
            // Going inactive and then hidden resigns once, because the second change finds
            // wasActive false.
            if (wasActive)
                applicationWillResignActive();
            break;
        case Qt::ApplicationHidden:
        case Qt::ApplicationSuspended:
            // Going straight from active to hidden runs both handlers, and both post
            // kApplicationIsDeactivating, so its observers must bear getting it twice.
            if (wasActive)
                applicationWillResignActive();
            applicationWillHide();
            break;
        }
    });
    connect(application, &QCoreApplication::aboutToQuit, this, &p1AppDelegate::applicationWillTerminate);
}

void p1AppDelegate::awakeFromNib()
{
    run(m_hooks.setUseSystemFontInterpolation);
}

void p1AppDelegate::applicationWillFinishLaunching()
{
    // The window's own full-screen item is the only one the menus get.
    m_defaults.setBool(kFullScreenMenuItemEverywhereKey, false);
    if (m_hooks.setMovableByWindowBackground && m_window)
        m_hooks.setMovableByWindowBackground(m_window);
    run(m_hooks.preparePromotion);
    m_scheduler.after(kNewsDelayMilliseconds, [self = QPointer<p1AppDelegate>(this)] {
        if (self)
            run(self->m_hooks.onGoodMomentToAutoShowNews);
    });
}

void p1AppDelegate::applicationDidFinishLaunching()
{
    run(m_hooks.applyStylesToAlerts);
    // The services are fetched here, not in the constructor, so they need not exist until the
    // launch finishes. The function itself must be set, as calling an empty one throws.
    SharedServices::RateService& rate = m_services().rate();
    // Set before onDidFinishLaunch(), so the presenter is in place for whatever that call leads
    // to.
    rate.setContactUsPresenter([self = QPointer<p1AppDelegate>(this)] {
        if (!self)
            return;
        self->bringWindowToFront();
        run(self->m_hooks.showSupportDialog);
    });
    rate.onDidFinishLaunch();
    VelmoraFallManager::start();
    run(m_hooks.createRateWindowController);
    // After the launch has finished and the first events were handled.
    m_scheduler.async([self = QPointer<p1AppDelegate>(this)] {
        if (self)
            self->tellOtherApplicationsThatAppStarted();
    });
}

void p1AppDelegate::tellOtherApplicationsThatAppStarted()
{
    const QPointer<p1AppDelegate> self(this);
    // Both blocks are installed before the manager is told of the launch below, since that call
    // may hand on the launch path.
    m_scanRequests.setStartScaningBlock([self](const ScanOptions& options) {
        if (!self)
            return;
        // The scan starts in a later turn of the main queue, not inside the manager's own handler.
        // The delegate is checked again there because it may be gone by then.
        self->m_scheduler.async([self, options] {
            if (self)
                self->applyScanOptions(options);
        });
    });
    m_scanRequests.setSelectSegmentBlock([self](const QString& command) {
        if (self)
            self->applySegmentCommand(command);
    });
    m_scanRequests.appWithTypeDidFinishLaunching(StartScanningInLaunchedAppManager::kSpaceAtlasType);
}

void p1AppDelegate::applyScanOptions(const ScanOptions& options)
{
    const auto commands = scanCommands();
    if (!commands)
        return;
    // The order decides: home wins over a path given with it, and neither of them means the root
    // volume.
    if (options.home) {
        commands->startScanHomeFolder();
        return;
    }
    if (!options.path) {
        commands->startScanRootVolume();
        return;
    }
    // Checked again here: the folder may have gone since the request was taken.
    const std::optional<QByteArray> folder = CanonicalFolder::fromPath(*options.path);
    if (!folder)
        return;
    // Only the home folder takes softRescan into account; for another folder the flag has no
    // effect.
    if (*folder == CanonicalFolder::home())
        commands->startSoftScanHomeFolder(options.softRescan);
    else
        commands->startScanFolder(*folder);
}

void p1AppDelegate::applySegmentCommand(const QString& command)
{
    QString segment = command;
    const QLatin1StringView prefix(LaunchArguments::kSelectSegmentPrefix);
    // The prefix is optional, so a command in the launch argument's form and a bare
    // "selectBiggest" both work. Other segments are ignored.
    if (segment.startsWith(prefix))
        segment.remove(0, prefix.size());
    const auto commands = scanCommands();
    if (segment == QLatin1String("selectBiggest") && commands)
        commands->switch2BiggestTable();
}

bool p1AppDelegate::applicationOpenFile(const QByteArray& path)
{
    const auto commands = scanCommands();
    if (const auto folder = CanonicalFolder::fromPath(path); folder && commands)
        commands->startScanFolder(*folder);
    return true;
}

void p1AppDelegate::applicationOpenFiles(const QByteArrayList& paths)
{
    m_scheduler.after(kOpenFilesDelayMilliseconds, [self = QPointer<p1AppDelegate>(this), paths] {
        if (!self)
            return;
        QByteArrayList folders;
        for (const QByteArray& path : paths) {
            // Checked after the delay, so a folder that vanished meanwhile is left out. If none
            // remain, no scan starts.
            if (auto folder = CanonicalFolder::fromPath(path))
                folders.append(*folder);
        }
        const auto commands = self->scanCommands();
        if (!folders.isEmpty() && commands)
            commands->addFoldersAndScanFirst(folders);
    });
}

void p1AppDelegate::applicationWillResignActive()
{
    post(kApplicationIsDeactivating);
}

void p1AppDelegate::applicationWillHide()
{
    post(kApplicationIsDeactivating);
}

void p1AppDelegate::applicationDidBecomeActive()
{
    post(kApplicationActivated);
    // Activation brings back a window that was closed or hidden; a visible one keeps its place in
    // the stacking order.
    if (m_window && !m_window->isVisible())
        bringWindowToFront();
}

void p1AppDelegate::applicationWillTerminate()
{
    if (m_terminating)
        return;
    // Set before the notification goes out, so an observer that leads back here cannot post it a
    // second time.
    m_terminating = true;
    post(kApplicationWillTerminate);
    // Changes are written a moment after they are made; what the last moment changed
    // (observers of the notification included) is written now.
    m_defaults.synchronize();
}

void p1AppDelegate::copy()
{
    // The locked pointer keeps the commands alive until the call returns.
    if (const auto commands = scanCommands())
        commands->copy();
}

void p1AppDelegate::bringWindowToFront()
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
