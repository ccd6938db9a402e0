/*
 * Checks that named sounds go to whichever sink is installed, that the system sink caches files
 * from the folder it was given, and that mounting and unmounting are signalled. The installed sink
 * is shared state, so the first two tests swap in their own and put the previous one back. The
 * other two depend on the machine and skip themselves when a sound player is found or a mount is
 * not possible.
 */
#include "platform/MountWatcher.h"
#include "platform/Sound.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/mount.h>

namespace {

class RecordingSink : public platform::SoundSink {
public:
    void play(const QString& name) override { played << name; }
    QStringList played;
};

TEST(SoundTest, NamedSoundsReachTheInstalledSink)
{
    auto sink = std::make_shared<RecordingSink>();
    auto previous = platform::Sound::setSink(sink);
    platform::Sound::play("Pop");
    platform::Sound::play("Submarine");
    platform::Sound::setSink(previous);
    EXPECT_EQ(sink->played, (QStringList{"Pop", "Submarine"}));
    // The ":/" prefix names Qt resources built into the program, so no installed file can satisfy
    // these checks.
    EXPECT_TRUE(QFile::exists(":/sounds/Submarine.wav"));
    EXPECT_TRUE(QFile::exists(":/sounds/Pop.wav"));
    EXPECT_TRUE(QFile::exists(":/sounds/Tink.wav"));
}

TEST(SoundTest, NothingPlaysUntilASinkIsInstalled)
{
    auto previous = platform::Sound::setSink(nullptr);
    platform::Sound::play("Pop");
    auto sink = std::make_shared<RecordingSink>();
    platform::Sound::setSink(sink);
    // Swapping hands back the sink being replaced, so one call restores the old sink and shows
    // that the recording one was in place.
    EXPECT_EQ(platform::Sound::setSink(previous), sink);
    // The sound played while no sink was set is dropped, not saved up for the next sink.
    EXPECT_TRUE(sink->played.isEmpty());
}

TEST(SoundTest, SystemSinkTakesItsSoundsFromTheCallersFolder)
{
    for (const char* player : {"paplay", "pw-play", "aplay"}) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(player)).isEmpty())
            GTEST_SKIP() << "a sound player is installed and would really play";
    }
    testsupport::TempHome home;
    testsupport::TempTree sounds;
    QFile pop(sounds.file("Pop.wav"));
    ASSERT_TRUE(pop.open(QIODevice::WriteOnly));
    pop.write("RIFF-pop");
    pop.close();
    sounds.file("Other.wav");

    platform::SystemSoundSink sink(sounds.root());
    // The guard above found no player, so the cached copies are the effect left to check.
    sink.play("Pop");
    sink.play("Other");
    sink.play("Tink");

    const QString cached = qEnvironmentVariable("XDG_CACHE_HOME") + "/SpaceAtlas/sounds/";
    QFile copy(cached + "Pop.wav");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("RIFF-pop"));
    EXPECT_FALSE(QFile::exists(cached + "Other.wav")); // not one of our sound names
    EXPECT_FALSE(QFile::exists(cached + "Tink.wav")); // not in the caller's folder
}

TEST(MountWatcherTest, AMountAndAnUnmountAreSignalled)
{
    if (!testsupport::isRoot())
        GTEST_SKIP() << "mounting needs root";
    platform::MountWatcher watcher;
    ASSERT_TRUE(watcher.isWatching());
    int changes = 0;
    QObject::connect(&watcher, &platform::MountWatcher::mountsChanged, [&] { ++changes; });
    testsupport::TempTree tree;
    const QByteArray point = QFile::encodeName(tree.mkdir("mnt"));
    if (::mount("none", point.constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "tmpfs mount not allowed here";
    QElapsedTimer timer;
    timer.start();
    // The signal is handled while events are pumped here, hence a loop with a limit of three
    // seconds.
    while (changes == 0 && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One mount may be signalled more than once, so the checks ask for growth and not for an exact
    // count.
    EXPECT_GE(changes, 1);
    const int afterMount = changes;
    ::umount(point.constData());
    timer.restart();
    while (changes == afterMount && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(changes, afterMount);
}

} // namespace
