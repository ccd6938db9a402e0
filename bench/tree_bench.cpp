// Builds a synthetic scan tree of 1,000,000 files in 50,000 folders the way a walk does
// (items made in a walker's arena, linked in batches) and measures the tree's cost:
//   items, bytes-per-item (growth of the resident memory, names included), recompute-ms
//   (one full recomputation with level maxima), sort-ms (the end-of-walk size sort) and
//   lookup-us (mean of 10,000 lookups by full path).
// Usage: tree_bench [files] [folders]

#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/TreeSorter.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"

#include <QString>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

namespace {

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A name of 8-20 bytes written into `buffer`.
std::size_t makeName(std::mt19937_64& random, char* buffer)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    std::size_t length = 8 + random() % 13;
    for (std::size_t index = 0; index < length; ++index)
        buffer[index] = letters[random() % (sizeof letters - 1)];
    return length;
}

} // namespace

int main(int argc, char** argv)
{
    const std::size_t fileCount = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    const std::size_t folderCount = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 50000;
    std::mt19937_64 random(20240501);
    char name[32];

    // The shape first: each folder hangs below a random earlier one (average depth about
    // 11), and files are spread evenly over the folders.
    std::vector<std::vector<std::uint32_t>> subfolders(folderCount + 1);
    for (std::size_t index = 1; index <= folderCount; ++index)
        subfolders[random() % index].push_back(std::uint32_t(index));
    auto filesIn = [&](std::size_t folder) {
        return folder == 0 ? 0 : fileCount / folderCount + (folder <= fileCount % folderCount ? 1 : 0);
    };

    const long before = residentBytes();
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    VolumeSystemItem* root = VolumeSystemItem::initWithPath(*tree, "/bench", std::int64_t(1) << 42, 0);
    std::unique_ptr<ItemArena> walkerArena = tree->makeArena();

    // A walker reads one folder at a time from its stack, making an item for every entry,
    // and hands the new items over in batches; the linking thread appends them in order.
    std::vector<FolderSystemItem*> folders(folderCount + 1, nullptr);
    folders[0] = root;
    std::vector<std::uint32_t> stack { 0 };
    std::vector<FileSystemItem*> batch;
    std::size_t made = 0;
    while (!stack.empty()) {
        const std::uint32_t folder = stack.back();
        stack.pop_back();
        FolderSystemItem* parent = folders[folder];
        for (std::size_t index = 0; index < filesIn(folder); ++index, ++made) {
            std::size_t length = makeName(random, name);
            std::int64_t size = std::int64_t(random() % (std::uint64_t(1) << (random() % 28)));
            batch.push_back(FileSystemItem::initWithPathSizeNoParent(*walkerArena,
                QByteArrayView(name, qsizetype(length)), parent, size, 0, name[0] == '.', false));
        }
        for (std::uint32_t sub : subfolders[folder]) {
            std::size_t length = makeName(random, name);
            folders[sub] = FolderSystemItem::initWithPathSizeNoParent(*walkerArena,
                QByteArrayView(name, qsizetype(length)), parent, 0, false, 0, name[0] == '.', false);
            batch.push_back(folders[sub]);
            stack.push_back(sub);
        }
        if (batch.size() >= 500 || stack.empty()) {
            for (FileSystemItem* item : batch)
                item->getParent()->addChild(item);
            batch.clear();
        }
    }
    const std::size_t items = made + folderCount + 1;
    const long grown = residentBytes() - before;

    // Recomputation: the median of five full passes with level maxima.
    std::vector<double> passes;
    std::int64_t total = 0;
    for (int pass = 0; pass < 5; ++pass) {
        auto start = std::chrono::steady_clock::now();
        total = root->calctotalsizeex();
        passes.push_back(millisecondsSince(start));
    }
    std::sort(passes.begin(), passes.end());

    auto sortStart = std::chrono::steady_clock::now();
    TreeSorter::sortWholeTree(*root);
    const double sortMs = millisecondsSince(sortStart);

    // Lookups of random files by their full path.
    std::vector<QByteArray> paths;
    std::vector<FileSystemItem*> expected;
    while (paths.size() < 10000) {
        FolderSystemItem* folder = folders[1 + random() % folderCount];
        if (folder->numberOfChildren() == 0)
            continue;
        FileSystemItem* item = folder->childAtIndex(random() % folder->numberOfChildren());
        paths.push_back(item->getFullPath());
        expected.push_back(item);
    }
    auto lookupStart = std::chrono::steady_clock::now();
    std::size_t found = 0;
    for (std::size_t index = 0; index < paths.size(); ++index)
        found += root->getItemByFilePath(paths[index]) == expected[index];
    const double lookupUs = millisecondsSince(lookupStart) * 1000.0 / double(paths.size());
    if (found != paths.size() || total <= 0) {
        std::fprintf(stderr, "lookup found %zu of %zu; total %lld\n", found, paths.size(), (long long)total);
        return 1;
    }

    std::printf("items: %zu\n", items);
    std::printf("bytes-per-item: %.1f\n", double(grown) / double(items));
    std::printf("recompute-ms: %.2f\n", passes[passes.size() / 2]);
    std::printf("sort-ms: %.2f\n", sortMs);
    std::printf("lookup-us: %.2f\n", lookupUs);
    return 0;
}
