/*
 * Exercises the capped action logs as plain values, then their JSON form and the file storage
 * around them. Records enter through add, which raises a running count while the list of recent
 * actions stays within the limit. toJson writes the state, and fromJson either reads a whole
 * object back or returns nothing. CodableStorage sits on top: load takes the file's content or the
 * default it was given, and nothing reaches the disk before save.
 */
#include "VelmoraRate/CodableStorage.h"
#include "VelmoraRate/EmptyUserAction.h"
#include "VelmoraRate/RemoveUserActionsCollection.h"
#include "VelmoraRate/UserAnalyticsEventCollection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using EmptyCollection = UserAnalyticsEventCollection<EmptyUserAction>;

// The number is both time stamp and version, so an expected time stamp tells which addition a
// record came from.
EmptyUserAction action(int n)
{
    return { double(n), QString::number(n) };
}

// The three flags are positional: success, PL, regular files. The version is fixed because no
// removal test depends on it.
RemoveCompletionUserAction removal(bool success, bool pl, bool regular, double time)
{
    return { success, pl, regular, time, "245" };
}

// Text that is not a JSON object gives an empty object, so a mistyped case reads as one with all
// its fields missing.
QJsonObject parsed(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

TEST(RateCollectionsTest, BoundedAtTheLimit)
{
    EmptyCollection collection;
    // One addition more than the limit of 100. Record 1 leaves the list, which then runs from 2 to
    // 101, but it stays available as first, and the count still includes it.
    for (int n = 1; n <= 101; ++n)
        collection.add(action(n));
    EXPECT_EQ(collection.count(), 101);
    EXPECT_EQ(collection.first()->timeStamp, 1);
    ASSERT_EQ(collection.lastActions().size(), 100u);
    EXPECT_EQ(collection.lastActions().front().timeStamp, 2);
    EXPECT_EQ(collection.lastActions().back().timeStamp, 101);
}

TEST(RateCollectionsTest, AFileHoldingMoreThanItsLimitShrinksOnAddition)
{
    QJsonArray actions;
    for (int n = 1; n <= 150; ++n)
        actions.append(action(n).toJson());
    // The file breaks its own limit, 150 records against 100, and has no "first".
    const QJsonObject file { { "lastActions", actions }, { "count", 150 }, { "limit", 100 } };
    std::optional<EmptyCollection> collection = EmptyCollection::fromJson(file);
    ASSERT_TRUE(collection);
    // Reading does not fill first from the oldest record in the list; it stays empty until an
    // addition.
    EXPECT_FALSE(collection->first());
    // The list holds 151 records for a moment and must lose 51 of them, leaving 52 to 151.
    // Dropping just one record per addition would leave 150.
    collection->add(action(151));
    EXPECT_EQ(collection->count(), 151);
    ASSERT_EQ(collection->lastActions().size(), 100u);
    EXPECT_EQ(collection->lastActions().front().timeStamp, 52);
    EXPECT_EQ(collection->lastActions().back().timeStamp, 151);
    // The first addition after reading fills the missing first, although older records are in the
    // list.
    EXPECT_EQ(collection->first()->timeStamp, 151);
}

TEST(RateCollectionsTest, RemovalCounters)
{
    RemoveUserActionsCollection failedThenTwice;
    // The failure comes first, so the two later additions give timesSinceLastFail 2. The regular
    // files counter also reaches 2, because it counts this failed removal as well as the
    // successful one at 20.
    failedThenTwice.add(removal(false, false, true, 10));
    failedThenTwice.add(removal(true, false, true, 20));
    failedThenTwice.add(removal(true, false, false, 30));
    EXPECT_EQ(failedThenTwice.successCount(), 2);
    EXPECT_EQ(failedThenTwice.timesSinceLastFail(), 2);
    EXPECT_EQ(failedThenTwice.lastFailTimeStamp(), 10);
    EXPECT_EQ(failedThenTwice.containsRegularFilesCount(), 2);
    // Empty means that no such removal was ever logged. Zero means something else: the latest
    // record was one.
    EXPECT_EQ(failedThenTwice.timesSinceLastPLRemoval(), std::nullopt);

    RemoveUserActionsCollection plThenTwo;
    plThenTwo.add(removal(true, true, true, 5));
    plThenTwo.add(removal(true, false, true, 6));
    plThenTwo.add(removal(true, false, true, 7));
    // Two additions followed the PL removal at time 5; the removal itself is not counted.
    EXPECT_EQ(plThenTwo.timesSinceLastPLRemoval(), 2);
    EXPECT_EQ(plThenTwo.containsPLCount(), 1);
    EXPECT_EQ(plThenTwo.lastPLRemovalTimeStamp(), 5);
    EXPECT_EQ(plThenTwo.timesSinceLastFail(), std::nullopt);
}

TEST(RateCollectionsTest, RemovalLogJsonAndDictionaryForms)
{
    RemoveUserActionsCollection log;
    log.add(removal(true, false, true, 1.5));
    const QJsonObject json = log.toJson();
    // An absent key would give an undefined value, for which isNull is false. The check therefore
    // requires the key to be written with an explicit null.
    EXPECT_TRUE(json.value("timesSinceLastFail").isNull());
    EXPECT_TRUE(json.value("lastPLRemovalTimeStamp").isNull());
    EXPECT_EQ(json.value("successCount").toInt(), 1);
    // The fields shared with the plain collection are nested under "super", apart from the removal
    // counters.
    const QJsonObject super = json.value("super").toObject();
    EXPECT_EQ(super.value("count").toInt(), 1);
    EXPECT_EQ(super.value("limit").toInt(), 100);
    EXPECT_EQ(super.value("first").toObject().value("timeStamp").toDouble(), 1.5);
    EXPECT_EQ(super.value("lastActions").toArray().size(), 1);

    const QVariantMap dictionary = log.toDictionary();
    // The dictionary is flat, calls the list "actions" and leaves empty counters out instead of
    // storing nulls. A QVariantMap sorts its keys, so the expected list has to be alphabetical.
    EXPECT_EQ(dictionary.keys(),
        QStringList(
            { "actions", "containsPL", "containsRegularFiles", "count", "first", "limit", "successCount" }));
    EXPECT_EQ(dictionary["actions"].toList().first().toMap()["success"], true);

    // Read back: equal, also after a null becomes a value.
    log.add(removal(false, true, false, 2));
    // The added record is both a failure and a PL removal, so the counters that were null above
    // now carry values through the file form.
    std::optional<RemoveUserActionsCollection> back = RemoveUserActionsCollection::fromJson(log.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toDictionary(), log.toDictionary());
    // The failure is the latest record, hence 0.
    EXPECT_EQ(back->timesSinceLastFail(), 0);
}

TEST(RateCollectionsTest, WhatReadsAndWhatDoesNot)
{
    const QString record = R"({"timeStamp": 1, "version": "1"})";
    struct Case {
        const char* what;
        QString json;
        bool reads;
    };
    // "first" may be absent or null, but the count must be a whole number and the limit must be
    // positive. One unreadable record refuses the whole collection.
    const Case collections[] = {
        { "without first", R"({"lastActions": [], "count": 0, "limit": 100})", true },
        { "null first", R"({"lastActions": [], "count": 0, "limit": 100, "first": null})", true },
        { "with first",
            QString(R"({"lastActions": [%1], "count": 1, "limit": 100, "first": %1})").arg(record), true },
        { "without count", R"({"lastActions": [], "limit": 100})", false },
        { "fractional count", R"({"lastActions": [], "count": 1.5, "limit": 100})", false },
        { "limit 0", R"({"lastActions": [], "count": 0, "limit": 0})", false },
        { "limit -3", R"({"lastActions": [], "count": 0, "limit": -3})", false },
        { "bad record", R"({"lastActions": [{"timeStamp": "x", "version": "1"}], "count": 1, "limit": 100})",
            false },
    };
    for (const Case& c : collections)
        EXPECT_EQ(EmptyCollection::fromJson(parsed(c.json)).has_value(), c.reads) << c.what;

    const QString super = R"("super": {"lastActions": [], "count": 0, "limit": 100})";
    // The plain counters and "super" are required. The optional counters are not: a wrong type or
    // a null there does not refuse the log.
    const Case removals[] = {
        { "counters and super",
            QString(R"({"successCount": 0, "containsPL": 0, "containsRegularFiles": 0, %1})").arg(super),
            true },
        { "malformed optionals",
            QString(
                R"({"successCount": 0, "containsPL": 0, "containsRegularFiles": 0, "timesSinceLastFail": "x",
                "lastFailTimeStamp": null, %1})")
                .arg(super),
            true },
        { "without super", R"({"successCount": 0, "containsPL": 0, "containsRegularFiles": 0})", false },
        { "without successCount", QString(R"({"containsPL": 0, "containsRegularFiles": 0, %1})").arg(super),
            false },
    };
    for (const Case& c : removals) {
        const std::optional<RemoveUserActionsCollection> read
            = RemoveUserActionsCollection::fromJson(parsed(c.json));
        EXPECT_EQ(read.has_value(), c.reads) << c.what;
        // The malformed "x" must come back as an empty value, just like an absent one.
        if (read) {
            EXPECT_EQ(read->timesSinceLastFail(), std::nullopt) << c.what;
        }
    }
}

TEST(RateCollectionsTest, StorageLoadsDefaultsAndSavesIntoANewFolder)
{
    QTemporaryDir folder;
    // Neither folder exists yet, so save has to create both.
    const QString path = folder.filePath("logs/deeper/launch.logs");
    auto storage = CodableStorage<EmptyCollection>::load(path, EmptyCollection(100));
    EXPECT_EQ(storage.content().count(), 0);
    // Loading a missing file must not create it.
    EXPECT_FALSE(QFile::exists(path));
    storage.content().add(action(1));
    ASSERT_TRUE(storage.save());
    // The default given here has a count of 0, so a count of 1 can only come from the saved file.
    EXPECT_EQ(CodableStorage<EmptyCollection>::load(path, EmptyCollection(7)).content().count(), 1);

    // Three kinds of bad content: not JSON, JSON that is not an object, and an object refused for
    // its limit. The last one has count 3, so a partial read would show.
    for (const QByteArray& bad : { QByteArray("Encoding was failed"), QByteArray("[1, 2]"),
             QByteArray("{\"lastActions\": [], \"count\": 3, \"limit\": 0}") }) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad);
        file.close();
        const auto fresh = CodableStorage<EmptyCollection>::load(path, EmptyCollection(100));
        EXPECT_EQ(fresh.content().count(), 0) << bad.constData();
        // The limit also comes from the default, not from the refused file.
        EXPECT_EQ(fresh.content().limit(), 100) << bad.constData();
    }
}

TEST(RateCollectionsTest, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir folder;
    // The log's place is taken by a folder, and another log's folder by a file.
    QDir(folder.path()).mkpath("taken.logs/inside");
    // The folder at the log's path is not empty, so it cannot simply be replaced by a file.
    CodableStorage<EmptyCollection> intoFolder(folder.filePath("taken.logs"), EmptyCollection());
    EXPECT_FALSE(intoFolder.save());
    EXPECT_TRUE(QFileInfo(folder.filePath("taken.logs/inside")).isDir());

    QFile blocker(folder.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep");
    blocker.close();
    // The parent of this path is a regular file, so the folder for the log cannot be made.
    CodableStorage<EmptyCollection> underFile(folder.filePath("plain/launch.logs"), EmptyCollection());
    EXPECT_FALSE(underFile.save());
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), "keep");
}
