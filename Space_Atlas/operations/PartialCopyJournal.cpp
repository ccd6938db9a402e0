#include "Space_Atlas/operations/PartialCopyJournal.h"

#include "Space_Atlas/operations/TreeRemover.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "platform/FolderHandle.h"
#include "platform/LocalPath.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray temporaryPrefix = ".space-atlas-partial-";

// The start time of a process, from /proc/PID/stat (field 22): with the id it names one run,
// as ids are used again. Empty when there is no such process.
QByteArray processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    // The command name may hold spaces and parentheses; the fields after it do not.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // Field 22 overall is the 20th after the name.
    return fields.size() > 19 ? fields[19] : QByteArray();
}

QByteArray thisRun()
{
    static const QByteArray run
        = QByteArray::number(qint64(::getpid())) + '-' + processStart(qint64(::getpid()));
    return run;
}

bool runIsAlive(const QByteArray& run)
{
    const qsizetype dash = run.indexOf('-');
    bool ok = false;
    const qint64 pid = run.left(dash).toLongLong(&ok);
    if (!ok || dash < 0)
        return false;
    const QByteArray start = processStart(pid);
    return !start.isEmpty() && start == run.mid(dash + 1);
}

} // namespace

QByteArray PartialCopyJournal::folder()
{
    return QFile::encodeName(PathsGenerator::GetInstance().buildApplicationFolderPathInApplicationSupport())
        + "/partial-copies";
}

QByteArray PartialCopyJournal::temporaryName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = temporaryPrefix;
    for (int i = 0; i < 12; ++i)
        name += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
    return name;
}

bool PartialCopyJournal::isTemporaryName(const QByteArray& name)
{
    return name.startsWith(temporaryPrefix) && name.size() == temporaryPrefix.size() + 12
        && !name.contains('/');
}

QByteArray PartialCopyJournal::begin(const QByteArray& destinationFolder, const QByteArray& temporaryName)
{
    const QByteArray records = folder();
    const QByteArray parent = LocalPath::folderOf(records);
    ::mkdir(LocalPath::folderOf(parent).constData(), 0700);
    ::mkdir(parent.constData(), 0700);
    ::mkdir(records.constData(), 0700);
    const QByteArray record = LocalPath::joined(records, thisRun() + '-' + temporaryName);
    const int fd = ::open(record.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    // The folder's path, a NUL, then the temporary name: paths are bytes. Not flushed to the
    // disk: a killed program leaves it in the page cache, and after a power cut a temporary
    // copy found by no record is only hidden clutter, never a half copy under a real name.
    const QByteArray contents = destinationFolder + '\0' + temporaryName;
    const bool written = file.write(contents) == contents.size() && file.flush();
    file.close();
    if (!written) {
        ::unlink(record.constData());
        return {};
    }
    return record;
}

void PartialCopyJournal::end(const QByteArray& record)
{
    if (!record.isEmpty())
        ::unlink(record.constData());
}

int PartialCopyJournal::removeLeftovers()
{
    const QByteArray records = folder();
    DIR* listing = ::opendir(records.constData());
    if (!listing)
        return 0;
    QByteArrayList names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(listing);

    int removed = 0;
    for (const QByteArray& name : names) {
        // "PID-START-.space-atlas-partial-…": a run that still goes on keeps its copies.
        const qsizetype temporary = name.indexOf(temporaryPrefix);
        if (temporary <= 0 || runIsAlive(name.left(temporary - 1)))
            continue;
        const QByteArray record = LocalPath::joined(records, name);
        QFile file;
        QByteArray contents;
        if (LocalPath::openFileForReading(file, record))
            contents = file.read(1 << 20);
        file.close();
        const qsizetype separator = contents.indexOf('\0');
        const QByteArray destinationFolder = contents.left(separator);
        const QByteArray temporaryName = contents.mid(separator + 1);
        if (separator > 0 && isTemporaryName(temporaryName) && name.endsWith(temporaryName)) {
            const platform::FolderHandle destination = platform::FolderHandle::open(destinationFolder);
            struct stat info { };
            // Only our own: a name that someone else took since is left alone.
            if (destination.isValid()
                && ::fstatat(destination.fd(), temporaryName.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
                && (info.st_uid == ::geteuid() || ::geteuid() == 0)) {
                if (!TreeRemover::remove(destination.fd(), temporaryName).isEmpty())
                    continue; // kept for the next start
                ++removed;
            }
        }
        ::unlink(record.constData());
    }
    return removed;
}
