#pragma once

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TWalker.h"
#include "Space_Atlas/scan/TWalkerSkipList.h"
#include "Space_Atlas/scan/WalkLinker.h"
#include "Space_Atlas/scan/WalkerTeam.h"
#include "platform/DispatchGroup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace walktest {

// What a walk must find below a folder, measured independently with lstat: allocated sizes
// of regular files (a hard link in every folder that lists it), symbolic links not followed,
// other mounts not entered; a folder named *.app is one item holding all its files.
struct Expected {
    std::int64_t bytes = 0;
    std::int64_t items = 0;
};

inline std::int64_t packageBytes(const std::string& path, dev_t device)
{
    std::int64_t bytes = 0;
    QDir dir(QFile::decodeName(QByteArray::fromStdString(path)));
    for (const QString& name :
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const std::string child = path + "/" + QFile::encodeName(name).toStdString();
        struct stat info { };
        if (::lstat(child.c_str(), &info) != 0 || info.st_dev != device)
            continue;
        if (S_ISREG(info.st_mode))
            bytes += std::int64_t(info.st_blocks) * 512;
        else if (S_ISDIR(info.st_mode))
            bytes += packageBytes(child, device);
    }
    return bytes;
}

inline Expected expectedBelow(const QString& folder)
{
    Expected expected;
    const std::string path = QFile::encodeName(folder).toStdString();
    struct stat own { };
    ::lstat(path.c_str(), &own);
    QDir dir(folder);
    for (const QString& name :
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const std::string child = path + "/" + QFile::encodeName(name).toStdString();
        struct stat info { };
        if (::lstat(child.c_str(), &info) != 0 || info.st_dev != own.st_dev)
            continue;
        if (S_ISREG(info.st_mode)) {
            expected.bytes += std::int64_t(info.st_blocks) * 512;
            ++expected.items;
        } else if (S_ISDIR(info.st_mode)) {
            ++expected.items;
            if (name.endsWith(".app")) {
                expected.bytes += packageBytes(child, own.st_dev);
            } else {
                const Expected below = expectedBelow(folder + "/" + name);
                expected.bytes += below.bytes;
                expected.items += below.items;
            }
        }
    }
    return expected;
}

// Walks the linked tree: counts the items below `item` and answers the sum of its leaves,
// counting every folder whose cached total differs from the sum of its children.
inline std::int64_t leafSum(const FileSystemItem* item, std::int64_t& items, int& mismatches)
{
    const FolderSystemItem* folder = item->asFolder();
    if (!folder)
        return item->mnselfsize();
    if (folder->isPack()) {
        if (folder->gettotalsize() != folder->nAddSize())
            ++mismatches;
        return folder->nAddSize();
    }
    std::int64_t sum = 0;
    for (const FileSystemItem* child : folder->childrenArray()) {
        ++items;
        sum += leafSum(child, items, mismatches);
    }
    if (sum != folder->gettotalsize())
        ++mismatches;
    return sum;
}

// The names the recorder gives the model's walk events.
namespace WalkEvent {
constexpr const char* progressed = "walkProgressed";
constexpr const char* finished = "walkFinished";
constexpr const char* canceled = "walkCanceled";
} // namespace WalkEvent

// Records the walk events of one model, in order.
class WalkRecorder : public QObject {
public:
    struct Event {
        QString name;
        std::uint64_t walk;
        std::int64_t countedSize;
        bool outOfMemory;
    };

    explicit WalkRecorder(CModel& model)
    {
        record(model, &CModel::walkProgressed, WalkEvent::progressed);
        record(model, &CModel::walkFinished, WalkEvent::finished);
        record(model, &CModel::walkCanceled, WalkEvent::canceled);
    }

    int count(const char* name, std::uint64_t walk = 0) const
    {
        int n = 0;
        for (const Event& event : events)
            n += event.name == QLatin1String(name) && (walk == 0 || event.walk == walk);
        return n;
    }

    bool ended(std::uint64_t walk) const
    {
        return count(WalkEvent::finished, walk)
            + count(WalkEvent::canceled, walk)
            > 0;
    }

    // Runs the event loop until the walk has ended. It wakes for the walk's own events
    // instead of napping between looks, so that a short walk costs no extra time.
    bool waitForEnd(std::uint64_t walk, int milliseconds = 20000)
    {
        QTimer lookAgain; // the deadline is looked at even when no event comes
        lookAgain.start(20);
        const QDeadlineTimer deadline(milliseconds);
        while (!ended(walk)) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    std::vector<Event> events;
    std::function<void(const Event&)> onEvent;

private:
    void record(CModel& model, void (CModel::*signal)(const WalkReport&), const char* name)
    {
        QObject::connect(&model, signal, this, [this, name](const WalkReport& report) {
            events.push_back({ QString::fromLatin1(name), report.walk, report.countedSize, report.outOfMemory });
            if (onEvent)
                onEvent(events.back());
        });
    }
};

// The walkers of one walk driven directly, without a walk operation: a tree whose root is
// `path`, its linker, the team and `count` started walkers.
struct WalkerRig {
    explicit WalkerRig(const std::string& path, int count = WalkerTeam::walkerCount)
        : tree(FileSystemTree::create())
        , root(FolderSystemItem::initWithPathSizeNoParent(
              tree->mainArena(), QByteArray::fromStdString(path), nullptr, 0, false, 0, false, false))
        , linker(std::make_shared<WalkLinker>(tree, root))
        , skipList("/nonexistent-home")
    {
        for (int id = 0; id < count; ++id) {
            walkers.push_back(std::make_unique<TWalker>(id, team, group, linker, *tree, skipList));
            walkers.back()->start();
        }
    }

    // A task for a sub-folder whose parent is no longer open, as a walker makes it.
    FolderTask subFolderTask(FolderSystemItem* item, const std::string& path) const
    {
        FolderTask task;
        task.item = item;
        task.path = path;
        task.nameOffset = path.rfind('/') + 1;
        struct stat parent { };
        ::lstat(path.substr(0, task.nameOffset).c_str(), &parent);
        task.parentDevice = parent.st_dev;
        task.ownItem = true;
        return task;
    }

    // Waits until every folder handed over was read, then ends the walkers and links what
    // they sent; answers whether everything sent arrived.
    bool finish()
    {
        team.waitUntilIdle();
        for (const auto& walker : walkers)
            walker->finalizeWork();
        for (const auto& walker : walkers)
            walker->join();
        const bool arrived = QTest::qWaitFor([&] { return group.count() == 0; }, 5000);
        linker->finish();
        return arrived;
    }

    std::shared_ptr<FileSystemTree> tree;
    FolderSystemItem* root;
    std::shared_ptr<WalkLinker> linker;
    TWalkerSkipList skipList;
    WalkerTeam team;
    platform::DispatchGroup group;
    std::vector<std::unique_ptr<TWalker>> walkers; // last: they end before the team goes
};

} // namespace walktest
