// Opens the review sheet of a Remove over 100,000 collected files, as the main button does,
// and measures the main thread and the memory (the figures of review-100k):
//   open-ms (wall time from the press until the sheet is shown and painted once),
//   open-cpu-ms (the main thread's processor time for the same),
//   open-rss-mb (growth of the resident memory while the sheet is open, the command's
//   items included, once the allocator has handed back what the opening freed) and
//   close-rss-mb (what remains of that growth once the sheet is closed).
// Usage: review_bench [files]   (a multiple of 1,000; 100,000 by default)

#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/RemoveListPresenter.h"
#include "Space_Atlas/operations/ReviewSheetPresenter.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double threadCpuMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::size_t fileCount = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000;
    QTemporaryDir home;
    platform::UserDefaults defaults(home.filePath("defaults.json"), platform::UserDefaultsFile::writeAtomically,
        [](std::chrono::milliseconds, std::function<void()>) {});
    const auto collection = DoCollectionController::create(defaults, [] { return std::shared_ptr<VLAlert>(); });
    QWidget window;
    window.resize(1200, 800);
    window.show();
    std::weak_ptr<ReviewSheetPresenter> shown;
    collection->commands().setReviewSheetFactory(
        [&, make = RemoveListPresenter::factoryFor(&window)](
            const std::shared_ptr<OperationsManager>& manager, ActionTypeContextMenuController& menu,
            const std::shared_ptr<SelectionInfoState>& selectionInfo) {
            auto presenter = make(manager, menu, selectionInfo);
            shown = presenter;
            return presenter;
        });

    // 1,000 folders of files under one volume.
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    VolumeSystemItem* root = VolumeSystemItem::initWithPath(*tree, "/bench", std::int64_t(1) << 42, 0);
    std::vector<ItemRef> files;
    for (int folderIndex = 0; folderIndex < 1000; ++folderIndex) {
        const std::string folderName = "folder-" + std::to_string(folderIndex);
        FolderSystemItem* folder = FolderSystemItem::initWithPathSize(
            QByteArrayView(folderName.data(), qsizetype(folderName.size())), root, 0, false, 0, false, false);
        for (std::size_t file = 0; file < fileCount / 1000; ++file) {
            const std::string name = "file-" + std::to_string(file) + ".dat";
            files.push_back(FileSystemItem::initWithPathSize(
                QByteArrayView(name.data(), qsizetype(name.size())), folder, 4096, 0, false, false)
                                ->ref());
        }
    }
    root->calctotalsize();
    collection->model().addItemsToCollection(files);
    settle();
    malloc_trim(0);

    const double before = residentMegabytes();
    const double cpuStart = threadCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    collection->commands().performAction(CollectionAction::remove, collection->model().items(), true);
    auto presenter = std::dynamic_pointer_cast<RemoveListPresenter>(shown.lock());
    if (!presenter || !presenter->sheet()) {
        std::fprintf(stderr, "no sheet\n");
        return 1;
    }
    presenter->sheet()->repaint();
    QCoreApplication::processEvents();
    const double openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double openCpuMs = threadCpuMilliseconds() - cpuStart;
    // What the open sheet holds, without what the opening freed and the allocator kept.
    malloc_trim(0);
    const double open = residentMegabytes();

    presenter->dismissSheet();
    presenter.reset();
    const bool released = !collection->commands().operationsManager() && shown.expired();
    settle();
    malloc_trim(0);
    const double closed = residentMegabytes();
    if (!released) {
        std::fprintf(stderr, "the command was not let go\n");
        return 1;
    }
    std::printf("rows: %zu\n", files.size());
    std::printf("open-ms: %.1f\n", openMs);
    std::printf("open-cpu-ms: %.1f\n", openCpuMs);
    std::printf("open-rss-mb: %.1f\n", open - before);
    std::printf("close-rss-mb: %.1f\n", closed - before);
    return 0;
}
