#pragma once

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "platform/NotificationCenter.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>

#include <cstdint>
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

// Records the walk notifications of one model, in order.
class WalkRecorder : public QObject {
public:
    struct Event {
        QString name;
        std::uint64_t walk;
        std::int64_t countedSize;
    };

    explicit WalkRecorder(CModel& model)
    {
        for (const char* name : { CModel::updateProgressNotification, CModel::finishWalkingNotification,
                 CModel::walkingCanceledNotification }) {
            platform::NotificationCenter::defaultCenter().addObserver(
                name, this,
                [this](const platform::Notification& notification) {
                    events.push_back({ notification.name, CModel::walkOf(notification),
                        notification.userInfo.value("countedSize").toLongLong() });
                    if (onEvent)
                        onEvent(events.back());
                },
                &model);
        }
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
        return count(CModel::finishWalkingNotification, walk)
            + count(CModel::walkingCanceledNotification, walk)
            > 0;
    }

    // Runs the event loop until the walk has ended.
    bool waitForEnd(std::uint64_t walk, int milliseconds = 20000)
    {
        return QTest::qWaitFor([&] { return ended(walk); }, milliseconds);
    }

    std::vector<Event> events;
    std::function<void(const Event&)> onEvent;
};

} // namespace walktest
