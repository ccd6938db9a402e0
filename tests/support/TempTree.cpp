/*
 * Builds real file-system fixtures in temporary folders and can point the home variables at such a
 * folder. Methods such as file() and symlink() resolve a relative name through path(), make
 * missing parents and return the full path. deepFolder() notes the top folder of each chain in
 * m_deepChains, and the destructor cuts those chains up before m_dir, destroyed after its body,
 * deletes the tree.
 */
#include "TempTree.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {
const char* const kHomeVariables[5]
    = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" };
}

TempTree::TempTree() = default;

TempTree::~TempTree()
{
    // Chains beyond PATH_MAX are cut into pieces that hang from the root, which removes them.
    const QByteArray root = QFile::encodeName(m_dir.path());
    // Counts on across all chains, so pieces of different chains get different names.
    int piece = 0;
    for (const QByteArray& first : m_deepChains) {
        int folder = ::open((root + '/' + first).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // Each round goes one folder down. In a chain of 20, the 9th folder moves to the root at
        // level 8 and the 17th at level 16, which leaves pieces of 8, 8 and 4 folders.
        for (int level = 1; folder >= 0; ++level) {
            QByteArray inner;
            // An O_PATH descriptor cannot be listed, so "." is opened again for reading;
            // closedir() closes that second descriptor.
            if (DIR* listing = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))) {
                while (const dirent* entry = ::readdir(listing)) {
                    if (entry->d_type == DT_DIR && entry->d_name[0] != '.')
                        inner = entry->d_name;
                }
                ::closedir(listing);
            }
            if (inner.isEmpty()) {
                ::close(folder);
                break;
            }
            const int next = ::openat(folder, inner.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (level % 8 == 0) {
                const QByteArray moved = "deep-piece-" + QByteArray::number(++piece);
                ::renameat(folder, inner.constData(), AT_FDCWD, (root + '/' + moved).constData());
            }
            ::close(folder);
            // The descriptor follows its folder through the rename, so the descent goes on inside
            // the moved piece.
            folder = next;
        }
    }
}

QByteArray TempTree::deepFolder(int levels)
{
    QByteArray path = QFile::encodeName(m_dir.path());
    int folder = ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < levels && folder >= 0; ++level) {
        // The letter changes with the level and the digit with the number of chains, so the first
        // ten chains start under different names: 249 times "a", then "0", "1" and so on.
        const QByteArray name = QByteArray(249, char('a' + level % 26)) + char('0' + m_deepChains.size() % 10);
        ::mkdirat(folder, name.constData(), 0755);
        // Each call names one folder relative to its parent's descriptor, so no path passed to the
        // kernel nears PATH_MAX.
        const int next = ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = next;
        if (level == 0)
            m_deepChains.append(name);
        path += '/' + name;
    }
    if (folder >= 0)
        ::close(folder);
    return path;
}

QString TempTree::path(const QString& relative) const
{
    return relative.isEmpty() ? root() : root() + QLatin1Char('/') + relative;
}

QString TempTree::mkdir(const QString& relative)
{
    const QString full = path(relative);
    QDir().mkpath(full);
    return full;
}

QString TempTree::file(const QString& relative, qint64 bytes)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly)) {
        const QByteArray chunk(64 * 1024, 'x');
        // For 100,000 bytes this writes 65,536 and then 34,464; for 0 bytes the loop is skipped
        // and the file stays empty.
        for (qint64 left = bytes; left > 0; left -= chunk.size())
            f.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
    }
    return full;
}

QString TempTree::sparseFile(const QString& relative, qint64 logicalBytes)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    const int fd
        = ::open(QFile::encodeName(full).constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        // Growing an empty file this way sets its size without writing data; O_TRUNC above first
        // drops whatever an earlier file held.
        if (::ftruncate(fd, logicalBytes) != 0) { /* leaves an empty file; the test will notice */
        }
        ::close(fd);
    }
    return full;
}

QString TempTree::symlink(const QString& relative, const QString& target)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    // The target is stored as given, not resolved against the root, so it may be relative to the
    // link's folder or missing.
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(full).constData()) != 0)
        return {};
    return full;
}

QString TempTree::hardlink(const QString& relative, const QString& existingRelative)
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    if (::link(QFile::encodeName(path(existingRelative)).constData(), QFile::encodeName(full).constData())
        != 0)
        return {};
    return full;
}

TempHome::TempHome()
{
    // All old values are read before the first one is replaced, so the destructor can put them
    // back.
    for (int i = 0; i < 5; ++i)
        m_saved[i] = qgetenv(kHomeVariables[i]);
    const QString home = m_dir.path();
    const QString values[5]
        = { home, home + "/.config", home + "/.local/share", home + "/.cache", home + "/.run" };
    for (int i = 0; i < 5; ++i) {
        QDir().mkpath(values[i]);
        qputenv(kHomeVariables[i], QFile::encodeName(values[i]));
    }
    // The XDG rules want the runtime folder open to its owner alone.
    QFile(home + "/.run").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TempHome::~TempHome()
{
    for (int i = 0; i < 5; ++i) {
        // A null value means the variable was unset, which differs from set but empty.
        if (m_saved[i].isNull())
            qunsetenv(kHomeVariables[i]);
        else
            qputenv(kHomeVariables[i], m_saved[i]);
    }
}

bool isRoot()
{
    return ::geteuid() == 0;
}

bool chattr(const QString& flag, const QString& path)
{
    QByteArray program = QByteArrayLiteral("chattr");
    QByteArray flagBytes = flag.toUtf8();
    QByteArray pathBytes = QFile::encodeName(path);
    char* argv[] = { program.data(), flagBytes.data(), pathBytes.data(), nullptr };
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait, so EINTR tries again; otherwise the child would be left
    // unreaped.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool pathExists(const QString& path)
{
    // lstat() looks at a link itself and does not follow it.
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QStringList sortedEntries(const QString& folder)
{
    QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // This order is case-sensitive, so "B" comes before "a".
    names.sort();
    return names;
}

} // namespace testsupport
