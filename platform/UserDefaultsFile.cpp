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
#include <unistd.h>

#include <cerrno>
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

StoredFile readStoredFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return { StoredFile::State::Unreadable, {}, file.errorString() };
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return { StoredFile::State::Unreadable, {}, file.errorString() };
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

// Moves a file that does not parse to a new name beside it, never replacing a file there.
bool keepDamagedFile(const QString& path, const QString& problem)
{
    const QString stem = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(aside))
            continue;
        QFile file(path);
        if (!file.rename(aside))
            break;
        qCWarning(lcDefaultsFile).noquote()
            << "The settings file" << path << "does not parse (" + problem + ");"
            << "kept as" << aside << "and started anew.";
        return true;
    }
    qCWarning(lcDefaultsFile).noquote() << "The settings file" << path << "does not parse (" + problem + ")"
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
