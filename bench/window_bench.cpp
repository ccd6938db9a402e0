// Drives the main window as the program builds it (MainWindowAssembly, on the offscreen screen)
// over one folder that holds many files, and prints `key: value` lines.
//   window_bench flat-folder [ENTRIES]   (1,000,000 by default)
//     walk-seconds: the walk of the folder alone (scan_bench, beside this program);
//     window-seconds: from the scan's start until the window shows the finished result and
//     has nothing left to do; flat-folder: their ratio (the goal: at most 2); peak-rss-mb.
//   window_bench select-all [ROWS]   (100,000 by default)
//     after the folder is scanned: Ctrl+A in its column, until the selection is mirrored in
//     the diagram and painted (select-ms), a right-click on it until its menu is up
//     (menu-ms), the menu's Select until the rows are collected and shown so (collect-ms);
//     wall-ms: the three on the clock; main-thread-ms: the main thread's processor time for
//     each; select-all: that time for the three (the goal: under 300 ms).
// The folder is made once and kept under $SPACE_ATLAS_BENCH_DATA (by default the system's temp
// folder), as flat-ENTRIES; every tenth file of a flat folder holds a byte, every file of the
// select-all folder does, so the diagram has that many sectors.

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/DiagramScanCommands.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/browser/FileContextMenuController.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineListMenuSource.h"
#include "Space_Atlas/browser/OutlineColumnStrip.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "platform/ProcessLimits.h"
#include "platform/UserDefaults.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <time.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The time the calling thread has spent on a processor: on a loaded machine it says what the
// main thread worked, where the clock on the wall also counts the waits for a processor.
double threadMilliseconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The folder of `entries` files, made once; every `everyWithData`-th file holds one byte.
QString benchFolder(qint64 entries, int everyWithData, const char* kind)
{
    QString data = qEnvironmentVariable("SPACE_ATLAS_BENCH_DATA");
    if (data.isEmpty())
        data = QDir::tempPath() + QStringLiteral("/space-atlas-bench");
    const QString folder = QStringLiteral("%1/%2-%3").arg(data, QLatin1String(kind)).arg(entries);
    const QString done = folder + QStringLiteral(".made");
    if (QFile::exists(done))
        return folder;
    std::fprintf(stderr, "making %lld files in %s ...\n", static_cast<long long>(entries),
        qPrintable(folder));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QByteArray base = QFile::encodeName(folder);
    const int folderFd = ::open(base.constData(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    for (qint64 index = 0; index < entries; ++index) {
        char name[32];
        std::snprintf(name, sizeof name, "file-%07lld.dat", static_cast<long long>(index));
        const int fd = ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::perror(name);
            std::exit(1);
        }
        if (index % everyWithData == 0 && ::write(fd, "x", 1) != 1)
            std::exit(1);
        ::close(fd);
    }
    ::close(folderFd);
    QFile(done).open(QIODevice::WriteOnly);
    return folder;
}

// Runs the events until `done` holds and nothing is left to run, or `seconds` pass.
bool runUntil(const std::function<bool()>& done, double seconds)
{
    const Clock::time_point start = Clock::now();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    while (secondsSince(start) < seconds) {
        QCoreApplication::sendPostedEvents();
        const bool worked = dispatcher->processEvents(QEventLoop::AllEvents);
        if (!worked && done())
            return true;
        if (!worked)
            dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return false;
}

double peakResidentMegabytes()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The walk alone, as scan_bench measures it.
double walkSeconds(const QString& folder)
{
    QProcess walk;
    walk.start(QCoreApplication::applicationDirPath() + QStringLiteral("/scan_bench"), { folder });
    if (!walk.waitForFinished(-1) || walk.exitCode() != 0)
        return -1;
    for (const QByteArray& line : walk.readAllStandardOutput().split('\n')) {
        if (line.startsWith("seconds: "))
            return line.mid(9).toDouble();
    }
    return -1;
}

class BenchWindow {
public:
    BenchWindow()
        : m_defaults(m_home.filePath(QStringLiteral("defaults.json")), platform::UserDefaultsFile::writeAtomically,
            [](std::chrono::milliseconds, std::function<void()>) {})
    {
        CSTreeController::Environment environment;
        environment.defaults = &m_defaults;
        // No volumes: the list shows the folders it is given.
        environment.volumes = std::make_shared<MountedVolumes>([] { return QByteArray(); },
            [](const QByteArray&) { return std::optional<MountedVolumes::Sizes>(); }, QStringLiteral("/none"),
            QStringLiteral("/none"));
        environment.alertFactory = [] { return std::shared_ptr<VLAlert>(); };
        m_assembly = std::make_unique<MainWindowAssembly>(environment, &m_defaults);
        m_assembly->awakeFromNib();
        AppMainWindow& window = *m_assembly->window();
        window.resize(MainWindowViews::defaultWidth, MainWindowViews::defaultHeight);
        window.show();
        window.activateWindow();
        runUntil([&window] { return QApplication::activeWindow() == &window; }, 5);
    }

    MainWindowAssembly& assembly() { return *m_assembly; }

    // Scans `folder`; answers the seconds until the window shows the finished result, idle.
    double scan(const QString& folder)
    {
        const Clock::time_point start = Clock::now();
        m_assembly->scanCommands()->startScanFolder(QFile::encodeName(folder));
        CSTreeController& tree = *m_assembly->treeController();
        const bool shown = runUntil(
            [&] {
                const auto operation = tree.dirwalker() ? tree.dirwalker()->currentOperation() : nullptr;
                return operation && operation->isEnded() && !tree.isProcessing()
                    && !m_assembly->overview()->isAnimating();
            },
            3600);
        return shown ? secondsSince(start) : -1;
    }

private:
    QTemporaryDir m_home;
    platform::UserDefaults m_defaults;
    std::unique_ptr<MainWindowAssembly> m_assembly;
};

int flatFolder(qint64 entries)
{
    const QString folder = benchFolder(entries, 10, "flat");
    const double walk = walkSeconds(folder);
    BenchWindow window;
    const double shown = window.scan(folder);
    if (walk <= 0 || shown <= 0) {
        std::fprintf(stderr, "walk %.3f s, window %.3f s\n", walk, shown);
        return 1;
    }
    std::printf("entries: %lld\n", static_cast<long long>(entries));
    std::printf("walk-seconds: %.3f\n", walk);
    std::printf("window-seconds: %.3f\n", shown);
    std::printf("flat-folder: %.2f\n", shown / walk);
    std::printf("flat-folder-goal: %s (at most 2 times the walk)\n", shown <= 2 * walk ? "met" : "missed");
    std::printf("peak-rss-mb: %.1f\n", peakResidentMegabytes());
    return 0;
}

int selectAll(qint64 rows)
{
    const QString folder = benchFolder(rows, 1, "select");
    BenchWindow window;
    if (window.scan(folder) <= 0)
        return 1;
    OutlineListController* column = window.assembly().columnBrowser()->strip().columnAt(0);
    if (!column)
        return 1;
    FolderOutlineView& view = column->outlineView();
    view.setFocus();
    runUntil([] { return true; }, 5);
    CollectionModel& collection = window.assembly().collection()->model();

    const double threadStart = threadMilliseconds();
    const Clock::time_point start = Clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &release);
    runUntil([] { return true; }, 600);
    const double selectMs = secondsSince(start) * 1000;
    // The bench's own count is not the window's work.
    const double countStart = threadMilliseconds();
    const qint64 selected = view.selectionModel()->selectedRows().size();
    const double countMs = threadMilliseconds() - countStart;
    const double selectThreadMs = countStart - threadStart;

    // A right-click on a selected row, then the menu's Select.
    const Clock::time_point menuStart = Clock::now();
    column->menuSource().openContextMenu(QPoint(20, 10));
    runUntil([] { return true; }, 600);
    const double menuMs = secondsSince(menuStart) * 1000;
    const double menuThreadMs = threadMilliseconds() - threadStart - countMs - selectThreadMs;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* select = nullptr;
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        if (!action->isSeparator() && action->data().toInt() == int(FileContextMenuController::Command::selectAction))
            select = action;
    }
    const Clock::time_point collectStart = Clock::now();
    if (select && select->isEnabled()) {
        menu->hide();
        select->trigger();
    }
    runUntil([] { return true; }, 600);
    const double collectMs = secondsSince(collectStart) * 1000;
    const double mainThreadMs = threadMilliseconds() - threadStart - countMs;
    const double collectThreadMs = mainThreadMs - selectThreadMs - menuThreadMs;
    const qint64 collected = collection.getCollectedCount();
    std::printf("select-ms: %.1f\nmenu-ms: %.1f\ncollect-ms: %.1f\n", selectMs, menuMs, collectMs);
    std::printf("main-thread-ms: select %.1f, menu %.1f, collect %.1f\n", selectThreadMs, menuThreadMs,
        collectThreadMs);
    if (selected != rows || collected != rows) {
        std::fprintf(stderr, "selected %lld, collected %lld of %lld\n", static_cast<long long>(selected),
            static_cast<long long>(collected), static_cast<long long>(rows));
        return 1;
    }
    std::printf("rows: %lld\n", static_cast<long long>(rows));
    std::printf("wall-ms: %.1f\n", selectMs + menuMs + collectMs);
    std::printf("select-all: %.1f\n", mainThreadMs);
    std::printf("select-all-goal: %s (under 300 ms of the main thread)\n", mainThreadMs < 300 ? "met" : "missed");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::raiseOpenFileLimit();
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    const qint64 count = arguments.value(2).toLongLong();
    if (mode == QLatin1String("flat-folder"))
        return flatFolder(count > 0 ? count : 1'000'000);
    if (mode == QLatin1String("select-all"))
        return selectAll(count > 0 ? count : 100'000);
    std::fprintf(stderr, "usage: window_bench flat-folder [ENTRIES] | select-all [ROWS]\n");
    return 2;
}
