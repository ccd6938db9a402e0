/*
 * Runs the manager's logs on their real queues and checks them through dictionaries and through
 * the files they leave. An addition is handed to a queue and returns, so the tests read a log's
 * dictionary before looking at its file: the read is expected to wait for the work queued earlier.
 * Rate logs are kept per key, each in its own file, with a separate list of keys that lets a later
 * manager find them. A second manager over the same folder plays the next run of the program.
 */
#include "RateLogsTestSupport.h"

#include "VelmoraRate/RateShowRule.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <thread>

namespace {

// A missing or unreadable file gives an empty object, so the caller's value checks fail instead of
// this helper.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Holds the work it is given until the test lets it go.
struct HeldDispatch : DispatchStrategy {
    // Queues are held by plain pointer, so release has to happen while the manager that owns the
    // pending work is still alive.
    std::vector<std::pair<platform::SerialQueue*, std::function<void()>>> held;
    void dispatch(platform::SerialQueue& queue, std::function<void()> work) override
    {
        held.emplace_back(&queue, std::move(work));
    }
    // Each piece of work goes to the queue it was meant for, in the order of arrival. Clearing
    // afterwards keeps a second release from sending functions that were already moved out.
    void release()
    {
        for (auto& [queue, work] : held)
            queue->async(std::move(work));
        held.clear();
    }
};

// The lock covers only the lookup, so callers use the log after it is released and count on the
// reference staying valid while other keys are added. The key must be one that gets a log, because
// the pointer is dereferenced unchecked.
EmptyActionsSyncContainer& rateLog(UserActionsAnalyticsManager& manager, const QString& key)
{
    std::lock_guard lock(manager.rateActions().containersLock());
    return *manager.rateActions().container(key);
}

} // namespace

TEST(RateLogsTest, AnAdditionIsSeenByAReadFromAnotherThread)
{
    RateLogsFixture f;
    auto manager = f.manager();
    manager->launchActions().add();
    manager->addRemoveAction(true, false, true);
    QVariantMap launch;
    QVariantMap remove;
    // The maps are filled on the reader's thread and may be looked at only after the join.
    std::thread reader([&] {
        launch = manager->launchActions().dictionary();
        remove = manager->removeDictionary();
    });
    reader.join();
    EXPECT_EQ(launch["count"], 1);
    EXPECT_EQ(remove["count"], 1);

    // The first launch leaves its file with that record as the first one.
    const QJsonObject file = readJson(f.path("launch.logs"));
    EXPECT_EQ(file["count"].toInt(), 1);
    EXPECT_EQ(file["limit"].toInt(), 100);
    EXPECT_EQ(file["first"].toObject()["timeStamp"].toDouble(), 1000);
    EXPECT_EQ(file["first"].toObject()["version"].toString(), "245");
    // The removal log keeps its count in the nested "super" object, unlike the launch log above.
    EXPECT_EQ(readJson(f.path("removed.logs"))["super"].toObject()["count"].toInt(), 1);
}

TEST(RateLogsTest, TheTimeIsTheCallersNotTheQueues)
{
    RateLogsFixture f;
    auto held = std::make_shared<HeldDispatch>();
    auto manager = f.manager(held);
    manager->recoveryActions().add();
    manager->addRemoveAction(false, false, false);
    // The clock moves while both additions are still held. Work that read the time when it ran
    // would store 5000, so the 1000 expected below shows that the time is taken at the call.
    f.clock->now = 5000;
    held->release();
    EXPECT_EQ(manager->recoveryActions().dictionary()["first"].toMap()["timeStamp"], 1000.0);
    EXPECT_EQ(manager->removeDictionary()["lastFailTimeStamp"], 1000.0);
}

TEST(RateLogsTest, KeyedLogFilesAndTheKeyList)
{
    RateLogsFixture f;
    {
        auto manager = f.manager();
        rateLog(*manager, "rt").add();
        rateLog(*manager, "rt-action_in_likeFour").add();
        // These reads hold the test back until the queued additions are done; without them the
        // file checks below could come too early.
        rateLog(*manager, "rt").dictionary();
        rateLog(*manager, "rt-action_in_likeFour").dictionary();
        EXPECT_TRUE(QFile::exists(f.path("rt-rt.logs")));
        EXPECT_TRUE(QFile::exists(f.path("rt-rt-action_in_likeFour.logs")));
        const QString list = f.path("KeyedEmptyActionsSyncContainers.rt.logs");
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QVariantList keys = QJsonDocument::fromJson(file.readAll()).toVariant().toList();
        EXPECT_EQ(keys.size(), 2);
        EXPECT_TRUE(keys.contains("rt"));
        // A key already listed writes the list no more.
        file.close();
        // With the list deleted, an unneeded write would show as the file coming back.
        QFile::remove(list);
        rateLog(*manager, "rt").add();
        rateLog(*manager, "rt").dictionary();
        EXPECT_FALSE(QFile::exists(list));
    }
    // The list is gone: the next run lists only the key it uses, and a run after that, which
    // never touches the rate log, reports that key with its file's content.
    {
        auto manager = f.manager();
        // Asking for the container is enough to list its key; no addition is made.
        rateLog(*manager, "rt-action_in_likeFour");
    }
    auto manager = f.manager();
    const QVariantMap all = manager->rateActions().allDictionaries();
    EXPECT_EQ(all.keys(), QStringList({ "rt-action_in_likeFour" }));
    // The count of 1 was written by the first manager. The key "rt" has a file too, but it is not
    // reported because the new list does not name it.
    EXPECT_EQ(all["rt-action_in_likeFour"].toMap()["count"], 1);
}

TEST(RateLogsTest, KeysStayInsideTheFolderAndNeverShareAFile)
{
    RateLogsFixture f;
    auto manager = f.manager();
    // "a/b" and "a%2Fb" would share a file if the slash were escaped but the percent sign were
    // not. "../x" would leave the folder if it were used as it stands.
    const QStringList keys { "a/b", "a%2Fb", "../x", "a b", "a.b", "a~b", "é" };
    for (const QString& key : keys) {
        rateLog(*manager, key).add();
        rateLog(*manager, key).dictionary();
    }
    QStringList files;
    // The walk starts at the parent of the logs folder and goes into subfolders, so a file that
    // landed outside the logs folder is found too.
    QDirIterator it(f.folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    for (const QString& file : std::as_const(files))
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(f.logs).absolutePath()) << file.toStdString();
    EXPECT_EQ(files.size(), keys.size() + 1); // and the key list
    const QVariantMap all = manager->rateActions().allDictionaries();
    EXPECT_EQ(all.size(), keys.size());
    // The dictionaries go by the original keys, so the escaping has to be reversible.
    for (const QString& key : keys)
        EXPECT_EQ(all[key].toMap()["count"], 1) << key.toStdString();
}

TEST(RateLogsTest, OverlongAndTooManyKeysGetNoLog)
{
    RateLogsFixture f;
    auto manager = f.manager();
    KeyedEmptyActionsSyncContainers& rate = manager->rateActions();
    std::lock_guard lock(rate.containersLock());
    EXPECT_EQ(rate.container(QString(300, 'a')), nullptr);
    // The escaped length counts: this letter is two UTF-8 bytes, each written as three characters,
    // so 100 × 2 × 3 = 600.
    EXPECT_EQ(rate.container(QString(100, QChar(0x00e9))), nullptr); // 600 characters escaped
    // All maxKeys keys still fit, so the two refused above used up no place.
    for (int n = 0; n < KeyedEmptyActionsSyncContainers::maxKeys; ++n)
        ASSERT_NE(rate.container(QString::number(n)), nullptr);
    EXPECT_EQ(rate.container("one more"), nullptr);
    // A full set refuses new keys only; a key it already has is still found.
    EXPECT_NE(rate.container("7"), nullptr);
}

TEST(RateLogsTest, AKeyListThatIsNotAListLeavesNoKeys)
{
    RateLogsFixture f;
    // No manager has run yet, so the test makes the logs folder itself.
    QDir().mkpath(f.logs);
    // Valid JSON that is not an array, an array without strings, and text that is not JSON.
    for (const QByteArray& bad : { QByteArray("{\"a\": 1}"), QByteArray("[1, 2]"), QByteArray("garbage") }) {
        QFile file(f.path("KeyedEmptyActionsSyncContainers.rt.logs"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad);
        file.close();
        auto manager = f.manager();
        EXPECT_TRUE(manager->rateActions().allDictionaries().isEmpty()) << bad.constData();
    }
}

TEST(RateLogsTest, ReadersAndWritersOfAllFourLogsNeverDeadlock)
{
    RateLogsFixture f;
    auto manager = f.manager();
    std::vector<std::thread> writers;
    for (int w = 0; w < 3; ++w) {
        writers.emplace_back([&, w] {
            for (int n = 0; n < 40; ++n) {
                manager->addRemoveAction(n % 2 == 0, false, true);
                manager->launchActions().add();
                manager->recoveryActions().add();
                // Five keys are shared by three writers, so the same log gets additions from
                // several threads. With n = 4, writer 0 uses rt-4 and writer 1 uses rt-0.
                rateLog(*manager, QString("rt-%1").arg((n + w) % 5)).add();
            }
        });
    }
    // Collecting all four logs during the writes is the point of the test; a deadlock would show
    // as a hang, not as a failed check.
    for (int round = 0; round < 20; ++round)
        RateShowRule::collectLogs(*manager);
    for (std::thread& writer : writers)
        writer.join();
    // The writers have been joined, so every addition precedes this read and the totals are exact:
    // 3 writers × 40 rounds = 120.
    const QVariantMap logs = RateShowRule::collectLogs(*manager);
    EXPECT_EQ(logs["remove"].toMap()["count"], 120);
    EXPECT_EQ(logs["launch"].toMap()["count"], 120);
    EXPECT_EQ(logs["recovery"].toMap()["count"], 120);
    qint64 rated = 0;
    for (const QVariant& log : logs["rate"].toMap())
        rated += log.toMap()["count"].toLongLong();
    EXPECT_EQ(rated, 120);
    // The list stops at 100 although the count went on to 120.
    EXPECT_EQ(logs["launch"].toMap()["actions"].toList().size(), 100);
}
