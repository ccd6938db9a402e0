// Walks PATH with the scan model the application uses, on a Qt main loop, and prints
// `key: value` lines: items, total-bytes, inaccessible, seconds, peak-rss-mb, max-link-ms,
// bytes-per-item.
//   scan_bench PATH [--occupied BYTES]
// The occupied size sets the walkers' progress step, as the scan controller's does; by
// default it is the used space of PATH's file system.

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "platform/ProcessLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

// Block counts are in units of f_frsize: 1,000 blocks with 400 free at 4,096 bytes give 2,457,600.
// Returns 0 when the file system can't be queried.
std::uint64_t usedBytes(const QString& path)
{
    struct statvfs info { };
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return std::uint64_t(info.f_blocks - info.f_bfree) * info.f_frsize;
}

// The second field of statm is the resident size in pages, hence the factor.
std::int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return std::int64_t(resident) * ::sysconf(_SC_PAGESIZE);
}

std::int64_t peakResidentBytes()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB.
    return std::int64_t(usage.ru_maxrss) * 1024;
}

// Walks with its own stack instead of recursion, so a deep tree can't exhaust the call stack. The
// root itself is not counted.
std::int64_t countItems(const FolderSystemItem* root)
{
    std::int64_t items = 0;
    std::vector<const FolderSystemItem*> folders { root };
    while (!folders.empty()) {
        const FolderSystemItem* folder = folders.back();
        folders.pop_back();
        for (const FileSystemItem* child : folder->childrenArray()) {
            ++items;
            if (const FolderSystemItem* sub = child->asFolder())
                folders.push_back(sub);
        }
    }
    return items;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: scan_bench PATH [--occupied BYTES]\n");
        return 2;
    }
    const QString path = arguments.at(1);
    std::uint64_t occupied = usedBytes(path);
    const qsizetype occupiedAt = arguments.indexOf("--occupied");
    // The option counts only when a value follows it. Text that is not a number converts to 0 and
    // still replaces the default.
    if (occupiedAt > 0 && occupiedAt + 1 < arguments.size())
        occupied = arguments.at(occupiedAt + 1).toULongLong();
    platform::raiseOpenFileLimit();

    CModel model;
    std::shared_ptr<FolderSystemItem> root;
    std::shared_ptr<CSWalkOperation> operation;
    std::chrono::steady_clock::time_point started;
    double seconds = 0;
    bool finished = false;
    // Taken before the walk, so that memory already in use by then is left out of bytes-per-item.
    const std::int64_t residentBefore = residentBytes();

    // Connected before the walk is started, so its end can't be missed.
    QObject::connect(&model, &CModel::walkFinished, &app, [&](const WalkReport&) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        finished = true;
        app.quit();
    });
    // The walk starts from inside the event loop, because a quit() called before exec() would have
    // no effect and the program would then wait forever.
    QTimer::singleShot(0, &app, [&] {
        started = std::chrono::steady_clock::now();
        root = model.StartWalkWithPath(QFile::encodeName(path), occupied);
        // Holding the operation keeps its denied folders and linking times readable after the walk
        // has ended.
        operation = model.currentOperation();
    });
    app.exec();
    // Also reached when the loop ends without a finished walk; no figures are printed then.
    if (!finished || !root || !operation)
        return 1;

    const std::int64_t items = countItems(root.get());
    const std::int64_t peak = peakResidentBytes();
    std::printf("items: %lld\n", static_cast<long long>(items));
    std::printf("total-bytes: %lld\n", static_cast<long long>(root->gettotalsize()));
    std::printf("inaccessible: %lld\n", static_cast<long long>(operation->foldersWithDenied().size()));
    std::printf("seconds: %.3f\n", seconds);
    std::printf("peak-rss-mb: %.1f\n", double(peak) / (1024.0 * 1024.0));
    std::printf("max-link-ms: %.2f\n", operation->longestLinkingPassMilliseconds());
    // Growth from the baseline to the peak, so memory needed only during the walk counts too: 300
    // MB over 1,000,000 items gives 300. An empty folder prints 0 instead of dividing by zero.
    std::printf(
        "bytes-per-item: %lld\n", static_cast<long long>(items ? (peak - residentBefore) / items : 0));
    return 0;
}
