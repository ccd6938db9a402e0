// Collects the files of a synthetic tree the way the diagram and the lists hand them over
// and measures the collection's own work on the main thread:
//   collect-ms (100,000 files added in one call, the figure of collect-100k),
//   deselect-ms (all of them removed again in one call),
//   folders-over-files-ms (the files collected, then their 1,000 folders, each of which
//   takes the place of its 100 collected files) and
//   tree-flags-ms (the collected flags set from the 100,000 paths, as every other scanned
//   tree that may hold the same items is told after an add).
// Usage: collection_bench [files]   (a multiple of 1,000; 100,000 by default)

#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/scan/CollectionMarks.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct BenchTree {
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    VolumeSystemItem* root = nullptr;
    std::vector<ItemRef> files;
    std::vector<ItemRef> folders;
};

// 100 folders of 10 folders of files each, files spread evenly.
BenchTree makeTree(std::size_t fileCount)
{
    BenchTree made;
    made.root = VolumeSystemItem::initWithPath(*made.tree, "/bench", std::int64_t(1) << 42, 0);
    VolumeSystemItem* root = made.root;
    const std::size_t perFolder = fileCount / 1000;
    for (int top = 0; top < 100; ++top) {
        const std::string topName = "folder-" + std::to_string(top);
        FolderSystemItem* upper = FolderSystemItem::initWithPathSize(
            QByteArrayView(topName.data(), qsizetype(topName.size())), root, 0, false, 0, false, false);
        for (int sub = 0; sub < 10; ++sub) {
            const std::string subName = "sub-" + std::to_string(sub);
            FolderSystemItem* folder = FolderSystemItem::initWithPathSize(
                QByteArrayView(subName.data(), qsizetype(subName.size())), upper, 0, false, 0, false, false);
            made.folders.push_back(folder->ref());
            for (std::size_t file = 0; file < perFolder; ++file) {
                const std::string name = "file-" + std::to_string(file) + ".dat";
                FileSystemItem* item = FileSystemItem::initWithPathSize(
                    QByteArrayView(name.data(), qsizetype(name.size())), folder, 4096, 0, false, false);
                made.files.push_back(item->ref());
            }
        }
    }
    root->calctotalsize();
    return made;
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
    // No alert is shown: the bench measures the collection, not the user's answers.
    const auto collection = DoCollectionController::create(defaults, [] { return std::shared_ptr<VLAlert>(); });
    BenchTree tree = makeTree(fileCount);

    auto start = std::chrono::steady_clock::now();
    collection->model().addItemsToCollection(tree.files);
    const double collectMs = millisecondsSince(start);
    const auto collected = collection->model().getCollectedCount();

    start = std::chrono::steady_clock::now();
    collection->model().removeFromCollectionItems(tree.files);
    const double deselectMs = millisecondsSince(start);
    const auto afterDeselect = collection->model().getCollectedCount();

    collection->model().addItemsToCollection(tree.files);
    start = std::chrono::steady_clock::now();
    collection->model().addItemsToCollection(tree.folders);
    const double foldersMs = millisecondsSince(start);
    const auto afterFolders = collection->model().getCollectedCount();

    QByteArrayList paths;
    for (const ItemRef& file : tree.files)
        paths << file->fullPath();
    start = std::chrono::steady_clock::now();
    CollectionMarks::updateAddedItemsToCollection(*tree.root, paths);
    const double flagsMs = millisecondsSince(start);

    if (collected != std::int64_t(tree.files.size()) || afterDeselect != 0
        || afterFolders != std::int64_t(tree.folders.size())) {
        std::fprintf(stderr, "collected %lld, after deselecting %lld, after the folders %lld\n",
            (long long)collected, (long long)afterDeselect, (long long)afterFolders);
        return 1;
    }
    std::printf("files: %zu\n", tree.files.size());
    std::printf("collect-ms: %.1f\n", collectMs);
    std::printf("deselect-ms: %.1f\n", deselectMs);
    std::printf("folders-over-files-ms: %.1f\n", foldersMs);
    std::printf("tree-flags-ms: %.1f\n", flagsMs);
    return 0;
}
