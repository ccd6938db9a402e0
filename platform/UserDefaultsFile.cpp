#include "platform/UserDefaultsFile.h"

#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <chrono>
#include <cstring>
#include <thread>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcDefaultsFile, "spaceatlas.defaults")

// The file as found on disk.
struct StoredFile {
    enum class State { Missing, Read, Damaged, Unreadable };
    State state = State::Missing;
    QJsonObject root;
    QString problem;
};

// Settings are a few kilobytes; a file far larger than any store writes is not ours to read
// whole at every start and every save.
constexpr qint64 kLargestSettingsFile = 4 * 1024 * 1024;

// What stands at the settings path when it is not a regular file, or is too large to be one
// this program wrote; nothing when it may be read.
std::optional<QString> unusableFile(int fd, const struct stat& info)
{
    if (fd < 0 && errno == ELOOP)
        return QStringLiteral("a symbolic link, not a regular file");
    if (fd < 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode)) {
        const char* kind = S_ISFIFO(info.st_mode) ? "a named pipe"
            : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
            : S_ISSOCK(info.st_mode) ? "a socket"
            : S_ISDIR(info.st_mode) ? "a folder"
                                     : "something else";
        return QStringLiteral("%1, not a regular file").arg(QLatin1String(kind));
    }
    if (info.st_size > kLargestSettingsFile)
        return QStringLiteral("%1 bytes, more than a settings file holds").arg(info.st_size);
    return std::nullopt;
}

// Opened without following a link and without waiting (a named pipe would wait for a writer
// forever), and read only when it is a regular file of a settings file's size.
StoredFile readStoredFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    struct stat info { };
    if (fd < 0 && errno == ENOENT)
        return {};
    if (fd >= 0 && ::fstat(fd, &info) != 0) {
        const QString problem = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return { StoredFile::State::Unreadable, {}, problem };
    }
    if (const std::optional<QString> problem = unusableFile(fd, info)) {
        if (fd >= 0)
            ::close(fd);
        return { StoredFile::State::Damaged, {}, *problem };
    }
    if (fd < 0)
        return { StoredFile::State::Unreadable, {}, QString::fromLocal8Bit(std::strerror(errno)) };
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return { StoredFile::State::Unreadable, {}, file.errorString() };
    }
    // The file may have grown since it was looked at.
    const QByteArray bytes = file.read(kLargestSettingsFile + 1);
    if (file.error() != QFileDevice::NoError)
        return { StoredFile::State::Unreadable, {}, file.errorString() };
    if (bytes.size() > kLargestSettingsFile)
        return { StoredFile::State::Damaged, {}, QStringLiteral("more bytes than a settings file holds") };
    // An empty file holds nothing to lose.
    if (bytes.trimmed().isEmpty())
        return { StoredFile::State::Read, {}, {} };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return { StoredFile::State::Damaged, {},
            QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset) };
    if (!document.isObject())
        return { StoredFile::State::Damaged, {}, QStringLiteral("no JSON object") };
    return { StoredFile::State::Read, document.object(), {} };
}

// Moves a file that cannot be used (it does not parse, or is no settings file at all) to a new
// name beside it, never replacing a file there. The entry itself is renamed, whatever it is: a
// link keeps pointing where it did, and nothing is ever read from it or copied.
bool keepDamagedFile(const QString& path, const QString& problem)
{
    const QString stem = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QByteArray from = QFile::encodeName(path);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(aside).constData(),
                RENAME_NOREPLACE)
            != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        qCWarning(lcDefaultsFile).noquote()
            << "The settings file" << path << "cannot be used (" + problem + ");"
            << "kept as" << aside << "and started anew.";
        return true;
    }
    qCWarning(lcDefaultsFile).noquote() << "The settings file" << path << "cannot be used (" + problem + ")"
                                        << "and could not be kept aside; it is left as it is.";
    return false;
}

// An exclusive lock held while one store reads, changes and writes the file. The kernel drops
// it when its process dies, so a crashed copy never blocks the others.
class FileLock {
public:
    explicit FileLock(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        // A holder reads and writes one small file: one that keeps the lock for seconds is
        // stuck, and waiting on would leave this copy stuck as well (at quit, say).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if ((error != EWOULDBLOCK && error != EINTR) || std::chrono::steady_clock::now() > deadline) {
                m_error = error == EWOULDBLOCK ? QStringLiteral("the lock stays taken")
                                               : QString::fromLocal8Bit(std::strerror(error));
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return m_fd >= 0; }
    const QString& error() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};

} // namespace

UserDefaultsFile::UserDefaultsFile(QString path)
    : m_path(std::move(path))
{
}

QJsonObject UserDefaultsFile::read() const
{
    StoredFile stored = readStoredFile(m_path);
    if (stored.state == StoredFile::State::Damaged) {
        // Read again under the lock: another copy may just have replaced it with a good one.
        FileLock lock(lockPath());
        if (lock.isLocked()) {
            stored = readStoredFile(m_path);
            if (stored.state == StoredFile::State::Damaged)
                keepDamagedFile(m_path, stored.problem);
        }
    }
    if (stored.state == StoredFile::State::Unreadable)
        qCWarning(lcDefaultsFile).noquote()
            << "The settings file" << m_path << "cannot be read:" << stored.problem;
    return stored.root;
}

std::optional<QJsonObject> UserDefaultsFile::applyChanges(
    const QMap<QString, std::optional<QJsonValue>>& changes, const Writer& writer, QString& error) const
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        error = QStringLiteral("its folder cannot be made");
        return std::nullopt;
    }
    FileLock lock(lockPath());
    if (!lock.isLocked()) {
        error = QStringLiteral("no lock on %1: %2").arg(lockPath(), lock.error());
        return std::nullopt;
    }
    const StoredFile stored = readStoredFile(m_path);
    switch (stored.state) {
    case StoredFile::State::Missing:
    case StoredFile::State::Read:
        break;
    case StoredFile::State::Damaged:
        if (!keepDamagedFile(m_path, stored.problem)) {
            error = QStringLiteral("the file does not parse and cannot be kept aside");
            return std::nullopt;
        }
        break;
    case StoredFile::State::Unreadable:
        // It may hold what this copy lacks.
        error = QStringLiteral("the file cannot be read (%1)").arg(stored.problem);
        return std::nullopt;
    }
    // Entries this store never touched stay as they are, even those it cannot read.
    QJsonObject root = stored.root;
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value())
            root.insert(it.key(), *it.value());
        else
            root.remove(it.key());
    }
    if (!writer(m_path, QJsonDocument(root).toJson(QJsonDocument::Indented), error))
        return std::nullopt;
    return root;
}

bool UserDefaultsFile::writeAtomically(const QString& path, const QByteArray& contents, QString& error)
{
    return AtomicFile::write(path, contents, error);
}

} // namespace platform
