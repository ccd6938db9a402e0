/*
 * Routes a named sound to one process-wide sink, and provides a sink that starts an external
 * player on a cached copy of the sound. The sink pointer is shared between threads, so it is read
 * and replaced only under one mutex. An unknown name, a missing file or a missing player ends in
 * silence.
 */
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <mutex>

namespace platform {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<SoundSink>& currentSink()
{
    static std::shared_ptr<SoundSink> sink;
    return sink;
}

QString cachedSoundFile(const QString& folder, const QString& name)
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    // A player is a separate process and cannot open a Qt resource path such as ":/sounds", so it
    // needs a copy on disk.
    const QString cached = cache + QStringLiteral("/SpaceAtlas/sounds");
    const QString target = cached + QLatin1Char('/') + name + QStringLiteral(".wav");
    if (QFile::exists(target))
        return target;
    QFile source(folder + QLatin1Char('/') + name + QStringLiteral(".wav"));
    if (!source.exists() || !QDir().mkpath(cached))
        return {};
    return source.copy(target) ? target : QString();
}

} // namespace

void Sound::play(const QString& name)
{
    std::shared_ptr<SoundSink> sink;
    {
        // The copied pointer keeps the sink alive if setSink() replaces it meanwhile. Playing
        // after the lock is released lets a sink call back into Sound without deadlock.
        std::lock_guard lock(sinkMutex());
        sink = currentSink();
    }
    if (sink)
        sink->play(name);
}

std::shared_ptr<SoundSink> Sound::setSink(std::shared_ptr<SoundSink> sink)
{
    std::lock_guard lock(sinkMutex());
    auto previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

SystemSoundSink::SystemSoundSink(QString folder)
    : m_folder(std::move(folder))
{
}

void SystemSoundSink::play(const QString& name)
{
    // Only our own sound names: the name never reaches the player as anything but a file of ours.
    static const QStringList known{QStringLiteral("Submarine"), QStringLiteral("Pop"), QStringLiteral("Tink")};
    if (!known.contains(name))
        return;
    const QString file = cachedSoundFile(m_folder, name);
    if (file.isEmpty())
        return;
    for (const char* player : {"paplay", "pw-play", "aplay"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(player));
        if (program.isEmpty())
            continue;
        QStringList arguments;
        if (QLatin1String(player) == QLatin1String("aplay"))
            arguments << QStringLiteral("-q");
        arguments << file;
        QProcess::startDetached(program, arguments);
        return;
    }
}

} // namespace platform
