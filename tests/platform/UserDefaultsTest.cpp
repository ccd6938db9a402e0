/*
 * Checks the settings store mostly by changing it through one object and reading the file with a
 * fresh one, so that the values compared have been through the JSON on disk. A change is kept in
 * memory and asks for a delayed save; synchronize, or the end of the store, writes it sooner.
 * Helpers stand in for the outer parts: one holds the delayed saves back, one counts or fails the
 * writes, one collects the log. Other tests put damaged or foreign content at the path, or let
 * several stores share it.
 */
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using platform::UserDefaults;
using platform::UserDefaultsFile;

namespace {

// Collects the messages logged while it lives, from any thread.
class LogCapture {
public:
    // One capture at a time: the pointer is shared, and a nested capture would leave it null for
    // the outer one.
    LogCapture()
    {
        // Set before the handler is installed, so the first message already finds its target; the
        // destructor goes the other way round.
        s_capture = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_capture = nullptr;
    }
    QString text() const
    {
        // Messages may be arriving on another thread while the test reads.
        std::lock_guard lock(m_mutex);
        return m_lines.join('\n');
    }

private:
    // Static because Qt takes a plain function pointer, so the object is reached through
    // s_capture. Messages are not passed on to the previous handler and do not show in the test's
    // output.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (!s_capture)
            return;
        std::lock_guard lock(s_capture->m_mutex);
        s_capture->m_lines.append(message);
    }

    static inline LogCapture* s_capture = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

// Holds the writes a store asks for until the test runs them.
struct ManualScheduler {
    // Keeps every delay ever asked for, while pending is emptied by each run, so a test can count
    // requests over its whole course.
    std::vector<std::chrono::milliseconds> delays;
    std::vector<std::function<void()>> pending;

    // The closure holds this, so the scheduler object has to outlive the store it is given to.
    UserDefaults::SaveScheduler scheduler()
    {
        return [this](std::chrono::milliseconds delay, std::function<void()> save) {
            delays.push_back(delay);
            pending.push_back(std::move(save));
        };
    }
    void runAll()
    {
        // The list is emptied before the saves run. A save that asks for another write then
        // appends to a fresh list, not to the one being walked through, and waits for the next
        // run.
        for (const std::function<void()>& save : std::exchange(pending, {}))
            save();
    }
};

// The program's writer, counted; fails with `failWith` while that is set.
struct CountingWriter {
    int writes = 0;
    QString failWith;

    // The closure refers to this object, so setting or clearing failWith affects a store that
    // already holds the writer. As the store may write when it is destroyed, declare the
    // CountingWriter before it.
    UserDefaults::Writer writer()
    {
        return [this](const QString& path, const QByteArray& contents, QString& error) {
            if (!failWith.isEmpty()) {
                // A refused write leaves the file alone and is not counted.
                error = failWith;
                return false;
            }
            ++writes;
            return UserDefaultsFile::writeAtomically(path, contents, error);
        };
    }
};

class UserDefaultsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Not created by the fixture, so tests that begin with a store also show that it makes the
    // folder itself.
    QString folder() const { return dir.path() + "/SpaceAtlas"; }
    QString path() const { return folder() + "/defaults.json"; }

    // A failing ASSERT ends only this helper, not the test that called it. The file is closed, and
    // so flushed, on return.
    void writeFile(const QByteArray& contents) const
    {
        QDir().mkpath(folder());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Sorted by name, which the test with two damaged files relies on to find the older copy
    // first. QDir::Files leaves out folders and pipes.
    QStringList keptAside() const
    {
        return QDir(folder()).entryList({ "defaults.json.damaged*" }, QDir::Files, QDir::Name);
    }
};

TEST_F(UserDefaultsTest, EveryTypeSurvivesARoundTripThroughTheFile)
{
    // The 123 milliseconds at the end would be lost if dates were stored in whole seconds.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    // The shift binds tighter than the or, so count is 2^53 + 1 = 9007199254740993, the first
    // whole number a double cannot hold. Passing through a JSON number stored as a double would
    // turn it into ...992.
    const QVariantMap dictionary { { "flag", true }, { "count", qint64(1) << 53 | 1 }, { "name", "x" },
        { "nested", QVariantMap { { "list", QStringList { "a", "b" } } } } };
    {
        UserDefaults defaults(path());
        defaults.setBool("bool", true);
        defaults.setInteger("int", (qint64(1) << 62) + 7);
        defaults.setDouble("double", 0.1);
        defaults.setString("string", "héllo\nworld");
        // The empty string in the middle must survive as an element of its own.
        defaults.setStringList("list", { "/a", "", "/b c" });
        defaults.setDate("date", date);
        // The length is given because the first byte is zero; read as a C string, the array would
        // be empty.
        defaults.setBytes("bytes", QByteArray("\0\xff\x01", 3));
        defaults.setDictionary("dict", dictionary);
    }
    // The first store wrote its changes when its block ended, so this one knows nothing but the
    // file.
    UserDefaults reread(path());
    EXPECT_EQ(reread.boolForKey("bool"), true);
    EXPECT_EQ(reread.integerForKey("int"), (qint64(1) << 62) + 7);
    EXPECT_EQ(reread.doubleForKey("double"), 0.1);
    EXPECT_EQ(reread.stringForKey("string"), QString("héllo\nworld"));
    EXPECT_EQ(reread.stringListForKey("list"), (QStringList { "/a", "", "/b c" }));
    EXPECT_EQ(reread.dateForKey("date"), date);
    EXPECT_EQ(reread.bytesForKey("bytes"), QByteArray("\0\xff\x01", 3));
    const QVariantMap back = reread.dictionaryForKey("dict").value();
    EXPECT_EQ(back.value("count").toLongLong(), qint64(1) << 53 | 1);
    EXPECT_EQ(back.value("nested").toMap().value("list").toStringList(), (QStringList { "a", "b" }));
    EXPECT_EQ(back.value("flag").toBool(), true);
}

TEST_F(UserDefaultsTest, AValueOfAnotherTypeReadsAsAbsent)
{
    UserDefaults defaults(path());
    defaults.setString("width", "300");
    // The text "300" is not turned into the number 300: each getter accepts only the type that was
    // stored. The key still counts as present, yet the fallback 42 is used as if it were missing.
    EXPECT_FALSE(defaults.integerForKey("width").has_value());
    EXPECT_EQ(defaults.integerForKey("width", 42), 42);
    EXPECT_FALSE(defaults.boolForKey("width").has_value());
    EXPECT_FALSE(defaults.stringListForKey("width").has_value());
    EXPECT_TRUE(defaults.contains("width"));
}

TEST_F(UserDefaultsTest, IntegersOutOfASignedOrUnsignedRangeReadAsAbsent)
{
    // The number as it stands in the file, and what each getter should give; nullopt stands for
    // absent.
    struct Case {
        const char* stored;
        std::optional<qint64> asInteger;
        std::optional<quint64> asUnsigned;
    };
    // The values sit on both sides of each limit. 9223372036854775808 is 2^63, one too many for
    // qint64 but fine for quint64; 18446744073709551616 is 2^64 and fits neither. A value out of
    // range is reported as absent, not wrapped or clamped.
    const Case cases[] = {
        { "-1", -1, std::nullopt },
        { "0", 0, 0u },
        { "9223372036854775807", std::numeric_limits<qint64>::max(), 9223372036854775807u },
        { "9223372036854775808", std::nullopt, 9223372036854775808u },
        { "18446744073709551615", std::nullopt, std::numeric_limits<quint64>::max() },
        { "18446744073709551616", std::nullopt, std::nullopt },
        { "-9223372036854775809", std::nullopt, std::nullopt },
    };
    QDir().mkpath(dir.path() + "/SpaceAtlas");
    for (const Case& c : cases) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Integers are kept as text under "v", with their type under "t", which spares them the
        // rounding of JSON numbers.
        file.write(QByteArray(R"({"n":{"t":"integer","v":")") + c.stored + R"("}})");
        // Closed before the store opens the same path, or the text might still be in the buffer.
        file.close();
        UserDefaults defaults(path());
        EXPECT_EQ(defaults.integerForKey("n"), c.asInteger) << c.stored;
        EXPECT_EQ(defaults.unsignedIntegerForKey("n"), c.asUnsigned) << c.stored;
    }

    UserDefaults defaults(path());
    defaults.setUnsignedInteger("big", std::numeric_limits<quint64>::max());
    // Inside a dictionary the type comes from the QVariant, so the largest unsigned value is
    // checked on that way too.
    defaults.setDictionary("dict", { { "big", QVariant(std::numeric_limits<quint64>::max()) } });
    ASSERT_TRUE(defaults.synchronize());
    UserDefaults reread(path());
    EXPECT_EQ(reread.unsignedIntegerForKey("big"), std::numeric_limits<quint64>::max());
    EXPECT_EQ(
        reread.dictionaryForKey("dict")->value("big").toULongLong(), std::numeric_limits<quint64>::max());
}

TEST_F(UserDefaultsTest, KeysAreKeptVerbatim)
{
    // The first two keys differ only in the final slash, and the third holds a dot and a
    // backslash. Any cleaning of paths or splitting of keys would merge or rename them, and the
    // count of three would be off.
    UserDefaults defaults(path());
    defaults.setBool("/home/a", true);
    defaults.setBool("/home/a/", false);
    defaults.setBool("a.b\\c", true);
    ASSERT_TRUE(defaults.synchronize());
    UserDefaults reread(path());
    EXPECT_EQ(reread.boolForKey("/home/a"), true);
    EXPECT_EQ(reread.boolForKey("/home/a/"), false);
    EXPECT_EQ(reread.boolForKey("a.b\\c"), true);
    EXPECT_EQ(reread.keys().size(), 3);
}

TEST_F(UserDefaultsTest, CorruptOrForeignFilesReadAsEmptyOrDropBadEntries)
{
    QDir().mkpath(dir.path() + "/SpaceAtlas");
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Three kinds of bad entry beside a good one: a known type whose text is no number, an unknown
    // type, and a value without the type wrapper. Each is dropped by itself and the good one
    // stays.
    file.write(
        R"({"good":{"t":"bool","v":true},"bad":{"t":"integer","v":"12x"},"odd":{"t":"nope","v":1},"raw":5})");
    file.close();
    UserDefaults defaults(path());
    EXPECT_EQ(defaults.boolForKey("good"), true);
    EXPECT_FALSE(defaults.contains("bad"));
    EXPECT_FALSE(defaults.contains("odd"));
    EXPECT_FALSE(defaults.contains("raw"));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not json at all");
    file.close();
    UserDefaults broken(path());
    EXPECT_TRUE(broken.keys().isEmpty());
}

// Start-up writes a key at once: a file that does not parse must not be replaced by the few
// keys in memory.
TEST_F(UserDefaultsTest, ADamagedFileIsKeptAsideBeforeAnythingIsWritten)
{
    // Cut off in the middle of the second entry, as a half-written file would be. The favourites
    // are still legible, which is why the bytes are worth keeping.
    const QByteArray damaged
        = R"({"favourites":{"t":"strings","v":["/home/ann/Music"]},"savePanelWidthKey":{"t":"dou)";
    writeFile(damaged);
    LogCapture log;
    {
        UserDefaults defaults(path());
        EXPECT_TRUE(defaults.keys().isEmpty());
        defaults.setBool("launched", true);
    }
    QStringList aside = keptAside();
    ASSERT_EQ(aside.size(), 1);
    // Compared byte for byte: the copy is the old file itself, not a repaired version.
    EXPECT_EQ(contents(folder() + "/" + aside[0]), damaged);
    EXPECT_TRUE(log.text().contains(aside[0])) << log.text().toStdString();
    EXPECT_EQ(UserDefaults(path()).boolForKey("launched"), true);

    // Damaged again (here: JSON, but no object), within the same second: another name, and
    // the first copy stays as it was.
    writeFile("[1, 2]");
    {
        UserDefaults defaults(path());
        defaults.setBool("launched", false);
    }
    aside = keptAside();
    // Two copies now; the sorted list still has the older one first, so a reused name would show
    // in the next two checks.
    ASSERT_EQ(aside.size(), 2);
    EXPECT_EQ(contents(folder() + "/" + aside[0]), damaged);
    EXPECT_EQ(contents(folder() + "/" + aside[1]), "[1, 2]");
    EXPECT_EQ(UserDefaults(path()).boolForKey("launched"), false);
}

// What stands at the settings path may be no settings file at all: a named pipe (open() would
// wait for a writer forever), a link to /dev/zero (reading never ends), a file far larger than
// any settings, a folder. Each is read as an empty store at once, moved aside untouched under
// the damaged file's name, and the settings are written anew as a regular file.
TEST_F(UserDefaultsTest, WhatIsNoSettingsFileIsKeptAsideAndNeverRead)
{
    const QByteArray settings = QFile::encodeName(path());
    struct Case {
        const char* what;
        std::function<void()> make;
        // The file type that lstat must report for the entry once it has been moved aside.
        mode_t kind;
    };
    const Case cases[] = {
        { "a named pipe", [&] { ASSERT_EQ(::mkfifo(settings.constData(), 0600), 0); }, S_IFIFO },
        { "a link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", settings.constData()), 0); }, S_IFLNK },
        { "a link to a settings file",
            [&] {
                // The target is a valid settings file and still is not read: the link itself is
                // what gets moved aside.
                const QByteArray target = QFile::encodeName(dir.path()) + "/elsewhere.json";
                QFile file(QFile::decodeName(target));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(R"({"kept":{"t":"bool","v":true}})");
                file.close();
                ASSERT_EQ(::symlink(target.constData(), settings.constData()), 0);
            },
            S_IFLNK },
        { "a file of 5 MB",
            [&] {
                // Well-formed JSON of the right shape, so its size alone rules it out.
                writeFile(R"({"big":{"t":"string","v":")" + QByteArray(5 * 1024 * 1024, 'x') + R"("}})");
            },
            S_IFREG },
        { "a folder", [&] { ASSERT_TRUE(QDir().mkpath(path())); }, S_IFDIR },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty folder, so exactly one entry kept aside can be expected.
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        c.make();
        LogCapture log;
        {
            UserDefaults defaults(path());
            EXPECT_TRUE(defaults.keys().isEmpty());
            defaults.setBool("launched", true);
            EXPECT_TRUE(defaults.synchronize());
        }
        // QDir::System is needed to list pipes, and folders have to show as well, so the fixture's
        // keptAside would not do here.
        const QStringList aside
            = QDir(folder()).entryList({ "defaults.json.damaged*" }, QDir::AllEntries | QDir::System | QDir::Hidden);
        ASSERT_EQ(aside.size(), 1);
        struct stat info { };
        // With stat, a link would report the type of its target, and the S_IFLNK cases could not
        // match.
        ASSERT_EQ(::lstat(QFile::encodeName(folder() + "/" + aside[0]).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.kind) << "moved aside as it was";
        EXPECT_TRUE(log.text().contains(aside[0])) << log.text().toStdString();
        ASSERT_EQ(::lstat(settings.constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(UserDefaults(path()).boolForKey("launched"), true);
    }
}

TEST_F(UserDefaultsTest, AnEmptyFileIsAnEmptyStoreAndNothingIsKeptAside)
{
    // No bytes at all means no settings yet, not damage, although an empty text is not valid JSON.
    writeFile("");
    UserDefaults defaults(path());
    defaults.setBool("launched", true);
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_TRUE(keptAside().isEmpty());
    EXPECT_EQ(UserDefaults(path()).boolForKey("launched"), true);
}

// Every "open with" starts another copy of the program on the same file: each write changes
// only what its own store changed.
TEST_F(UserDefaultsTest, TwoStoresOnOneFileKeepEachOthersChangesAndRemovals)
{
    {
        UserDefaults setup(path());
        setup.setStringList("favourites", { "/a" });
        setup.setInteger("stale", 1);
        setup.setDouble("width", 300);
    }
    // Both stores load the same starting values; from here on each knows only its own changes.
    UserDefaults first(path());
    UserDefaults second(path());
    first.setDouble("width", 420);
    second.setStringList("favourites", { "/a", "/b" });
    second.removeObjectForKey("stale");
    // The second store writes first, so the file has the new favourites and no "stale" when the
    // first store comes to merge its own two changes, width and launched, into it.
    ASSERT_TRUE(second.synchronize());
    // Still holds "stale" and the old favourites in memory, and must not write them back.
    first.setBool("launched", true);
    ASSERT_TRUE(first.synchronize());

    UserDefaults reread(path());
    EXPECT_EQ(reread.doubleForKey("width"), 420.0);
    EXPECT_EQ(reread.stringListForKey("favourites"), (QStringList { "/a", "/b" }));
    EXPECT_FALSE(reread.contains("stale"));
    EXPECT_EQ(reread.boolForKey("launched"), true);
    // A write also brings in what the other store wrote.
    EXPECT_EQ(first.stringListForKey("favourites"), (QStringList { "/a", "/b" }));
    // The removal has to arrive as well: "stale" was in this store's memory from the start and
    // must be dropped by the merge.
    EXPECT_FALSE(first.contains("stale"));
}

// Two writers at once (threads here, processes in use): the file lock keeps every
// read-change-write whole, so no change is lost.
TEST_F(UserDefaultsTest, ConcurrentWritersLoseNoChange)
{
    constexpr int keysPerWriter = 40;
    const auto write = [this](const QString& prefix) {
        UserDefaults defaults(path());
        for (int i = 0; i < keysPerWriter; ++i) {
            defaults.setInteger(prefix + QString::number(i), i);
            // Writing after every key gives each thread 40 separate read-change-write rounds, and
            // so many chances to collide with the other.
            defaults.synchronize();
        }
    };
    std::thread a(write, QStringLiteral("a"));
    std::thread b(write, QStringLiteral("b"));
    a.join();
    b.join();
    // The prefixes keep the keys apart, a0 to a39 and b0 to b39, so 80 must be there; an
    // overwritten round would leave fewer.
    EXPECT_EQ(UserDefaults(path()).keys().size(), 2 * keysPerWriter);
}

TEST_F(UserDefaultsTest, RemovingAKeyIsPersisted)
{
    UserDefaults defaults(path());
    defaults.setInteger("n", 3);
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_TRUE(UserDefaults(path()).contains("n"));
    // The removal has to be remembered as a change. If the key were merely missing from memory,
    // merging with the file would keep it.
    defaults.removeObjectForKey("n");
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_FALSE(UserDefaults(path()).contains("n"));
}

TEST_F(UserDefaultsTest, ChangesAreWrittenTogetherOnceTheDelayIsOver)
{
    // Declared before the store and so destroyed after it, because the store calls the writer and
    // may do so as late as in its destructor.
    CountingWriter writer;
    ManualScheduler later;
    UserDefaults defaults(path(), writer.writer(), later.scheduler());
    for (int width = 300; width < 400; ++width)
        defaults.setDouble("width", width);
    defaults.setStringList("favourites", { "/a" });
    defaults.removeObjectForKey("favourites");
    defaults.setBool("launched", true);
    EXPECT_EQ(writer.writes, 0);
    EXPECT_FALSE(QFile::exists(path()));
    // 103 changes led to a single request: while a save is outstanding, further changes join it.
    ASSERT_EQ(later.delays, std::vector { UserDefaults::saveDelay });

    later.runAll();
    EXPECT_EQ(writer.writes, 1);
    {
        UserDefaults reread(path());
        // Only the last of the 100 widths, 399, reaches the file, and favourites, set and removed
        // before the save, does not appear.
        EXPECT_EQ(reread.doubleForKey("width"), 399.0);
        EXPECT_EQ(reread.boolForKey("launched"), true);
        EXPECT_FALSE(reread.contains("favourites"));
    }

    // The next change asks for another write; synchronizing writes at once, so the scheduled
    // write and another synchronize find nothing left.
    defaults.setDouble("width", 420);
    // The first run emptied the list, so this one entry is the request of the new change.
    ASSERT_EQ(later.pending.size(), 1u);
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(writer.writes, 2);
    later.runAll();
    EXPECT_TRUE(defaults.synchronize());
    // The save scheduled earlier still runs but has nothing to write, so the count stays at 2.
    EXPECT_EQ(writer.writes, 2);
    EXPECT_EQ(UserDefaults(path()).doubleForKey("width"), 420.0);
}

TEST_F(UserDefaultsTest, AFailedWriteIsLoggedAndTheValuesStayForTheNextWrite)
{
    CountingWriter writer;
    ManualScheduler later;
    UserDefaults defaults(path(), writer.writer(), later.scheduler());
    defaults.setString("kept", "before");
    // Puts "before" on disk with a working writer, so the failure that follows has an older value
    // to leave intact.
    ASSERT_TRUE(defaults.synchronize());

    writer.failWith = QStringLiteral("No space left on device");
    defaults.setString("kept", "after");
    defaults.setString("new", "x");
    {
        LogCapture log;
        EXPECT_FALSE(defaults.synchronize());
        EXPECT_TRUE(log.text().contains("No space left on device")) << log.text().toStdString();
        EXPECT_TRUE(log.text().contains(path())) << log.text().toStdString();
    }
    // Reading the file again must not undo changes that are not yet written: the file still says
    // "before", but the store goes on answering "after".
    defaults.reload();
    EXPECT_EQ(defaults.stringForKey("kept"), QString("after"));
    EXPECT_EQ(defaults.stringForKey("new"), QString("x"));
    EXPECT_EQ(UserDefaults(path()).stringForKey("kept"), QString("before"));

    // The write scheduled by the change tries again.
    writer.failWith.clear();
    // The failed synchronize kept the changes marked as unwritten, so the save that is still
    // pending finds both of them.
    later.runAll();
    UserDefaults reread(path());
    EXPECT_EQ(reread.stringForKey("kept"), QString("after"));
    EXPECT_EQ(reread.stringForKey("new"), QString("x"));
}

TEST_F(UserDefaultsTest, AStoreWritesItsChangesWhenItGoesAndNotAgainLater)
{
    CountingWriter writer;
    ManualScheduler later;
    {
        UserDefaults defaults(path(), writer.writer(), later.scheduler());
        defaults.setBool("launched", true);
    }
    EXPECT_EQ(writer.writes, 1);
    // The scheduled save outlives its store here. It must notice that the store is gone and
    // neither touch it nor write again.
    later.runAll();
    EXPECT_EQ(writer.writes, 1);
    EXPECT_EQ(UserDefaults(path()).boolForKey("launched"), true);
}

// The program's own scheduler: the main queue's timer, then the writer thread.
TEST_F(UserDefaultsTest, WithoutSynchronizingChangesReachTheFileAfterTheDelay)
{
    // Atomic because the count goes up on the writer thread while this one polls it.
    std::atomic<int> writes = 0;
    const UserDefaults::Writer writer = [&](const QString& file, const QByteArray& contents, QString& error) {
        const bool written = UserDefaultsFile::writeAtomically(file, contents, error);
        // Counted after the write, so the loop below sees 1 only when the file is complete and can
        // be read.
        ++writes;
        return written;
    };
    UserDefaults defaults(path(), writer);
    defaults.setBool("launched", true);
    defaults.setDouble("width", 420);
    EXPECT_EQ(writes, 0);
    QDeadlineTimer deadline(10'000);
    // The delay runs on a timer of the main queue, so sleeping here instead of pumping events
    // would keep the save from starting.
    while (writes == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Both changes fell within one delay and share a single write.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(UserDefaults(path()).doubleForKey("width"), 420.0);
}

} // namespace
