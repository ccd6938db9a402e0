#include "platform/MountWatcher.h"
#include "platform/Sound.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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
    EXPECT_TRUE(QFile::exists(":/sounds/Submarine.wav"));
    EXPECT_TRUE(QFile::exists(":/sounds/Pop.wav"));
    EXPECT_TRUE(QFile::exists(":/sounds/Tink.wav"));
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
    while (changes == 0 && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(changes, 1);
    const int afterMount = changes;
    ::umount(point.constData());
    timer.restart();
    while (changes == afterMount && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(changes, afterMount);
}

} // namespace
