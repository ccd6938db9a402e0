#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class FileSystemItem;
struct statx;

// Where many items lie, taken from the tree on the main thread so that a worker thread can
// read their dates from the disk later: each folder's path once and the names of its items,
// one after another in one buffer (a whole large folder costs no path, no allocation per item).
class PreviewItemLocations {
public:
    // Main thread: the item's folder and name, or its full path when it has no folder.
    void add(const FileSystemItem& item);
    void addPath(const QByteArray& path);
    bool isEmpty() const { return m_count == 0; }
    std::size_t count() const { return m_count; }

    // Any thread: the information of each item that can be read (links not followed), in the
    // order they were added; items that cannot be read are left out.
    void statEach(unsigned mask, const std::function<void(const struct statx& info)>& visit) const;

private:
    // A run of items read relative to one folder (`folder` < 0: by their full paths).
    struct Run {
        int folder = -1;
        std::size_t count = 0;
    };

    void addName(int folder, const char* bytes, std::size_t size);

    QByteArrayList m_folders;
    const FileSystemItem* m_lastFolder = nullptr;
    // The names (or full paths) of the items, each ended by a NUL.
    std::string m_names;
    std::vector<Run> m_runs;
    std::size_t m_count = 0;
};
