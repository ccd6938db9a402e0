/*
 * Walks a file tree with lstat into a map from relative path to entry, then compares two such maps
 * field by field as text. The constructor works in three passes: the walk records metadata, a
 * second loop hashes file contents, and a third names the link groups. The walk has to finish
 * before hashing starts, because each access time must be taken before this code itself opens the
 * file. Paths are kept as bytes relative to the root, with the empty path standing for the root
 * itself, so trees in different places can be matched by key.
 */
#include "TreeSnapshot.h"

#include <QDir>
#include <QFile>

#include <climits>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Reads the attributes of the path itself, not of a link's target. A failed call returns -1, which
// is clamped to zero: a failed listing gives an empty map, and a failed value read keeps the name
// with an empty value.
std::map<QByteArray, QByteArray> attributesOf(const QByteArray& path)
{
    std::map<QByteArray, QByteArray> attributes;
    char names[8192];
    const ssize_t length = ::llistxattr(path.constData(), names, sizeof names);
    // The names come back to back, each ended by a zero byte, so the split leaves an empty last
    // piece that the loop skips.
    for (const QByteArray& name : QByteArray(names, std::max<ssize_t>(length, 0)).split('\0')) {
        if (name.isEmpty())
            continue;
        char value[8192];
        const ssize_t size = ::lgetxattr(path.constData(), name.constData(), value, sizeof value);
        attributes[name] = QByteArray(value, std::max<ssize_t>(size, 0));
    }
    return attributes;
}

// The mode still holds the file type bits: a regular file with permissions 644 prints as 100644,
// so a change of kind also shows as a mode difference.
QString octal(mode_t mode)
{
    return QString::number(mode, 8);
}

QString timeText(const timespec& time)
{
    // Nanoseconds are padded to nine digits: 5 s and 42 ns give 5.000000042, where an unpadded
    // 5.42 would read as another time.
    return QStringLiteral("%1.%2").arg(time.tv_sec).arg(time.tv_nsec, 9, 10, QLatin1Char('0'));
}

} // namespace

TreeSnapshot::TreeSnapshot(const QByteArray& root)
{
    read(root, {});
    // Contents last: reading a file may change the access time that a second link shows.
    for (auto& [relative, entry] : m_entries) {
        if (!S_ISREG(entry.mode))
            continue;
        QFile file(QFile::decodeName(relative.isEmpty() ? root : root + '/' + relative));
        if (file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Md5);
            hash.addData(&file);
            // A file that cannot be opened keeps an empty hash.
            entry.contentHash = hash.result().toHex();
        }
    }
    // Link groups: entries of one inode take the first of their paths.
    std::map<std::pair<dev_t, ino_t>, QByteArray> first;
    for (auto& [relative, entry] : m_entries) {
        if (S_ISDIR(entry.mode))
            continue;
        struct stat info { };
        ::lstat((relative.isEmpty() ? root : root + '/' + relative).constData(), &info);
        // The map runs in path order and try_emplace keeps an existing value, so hard links "a"
        // and "b/c" both get "a", while a file without a second link gets its own path. The root
        // becomes "." because an empty group is what folders have.
        const auto found = first.try_emplace({ info.st_dev, info.st_ino }, relative).first;
        entry.linkGroup = found->second.isEmpty() ? QByteArray(".") : found->second;
    }
}

// Adds one entry and recurses into folders. Links are recorded but not entered, so a link cycle
// cannot trap the walk. A path that lstat cannot read gets no entry, hence a missing root gives an
// empty snapshot.
void TreeSnapshot::read(const QByteArray& root, const QByteArray& relative)
{
    const QByteArray path = relative.isEmpty() ? root : root + '/' + relative;
    struct stat info { };
    if (::lstat(path.constData(), &info) != 0)
        return;
    Entry entry;
    entry.mode = info.st_mode;
    entry.owner = info.st_uid;
    entry.group = info.st_gid;
    entry.accessed = info.st_atim;
    entry.modified = info.st_mtim;
    entry.attributes = attributesOf(path);
    // Other kinds keep 0 here, as everything but regular files does for blocks, so these fields
    // cannot differ between two folders.
    entry.device = S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? info.st_rdev : 0;
    if (S_ISREG(info.st_mode)) {
        entry.blocks = info.st_blocks;
    } else if (S_ISLNK(info.st_mode)) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        entry.target = QByteArray(target, std::max<ssize_t>(length, 0));
    }
    m_entries[relative] = entry;
    if (!S_ISDIR(info.st_mode))
        return;
    QDir folder(QFile::decodeName(path));
    // Hidden and System are needed to include dot files, sockets, pipes, device nodes and dangling
    // links.
    const QStringList names
        = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        read(root, relative.isEmpty() ? QFile::encodeName(name) : relative + '/' + QFile::encodeName(name));
}

QStringList TreeSnapshot::differencesFrom(const TreeSnapshot& other) const
{
    QStringList differences;
    for (const auto& [relative, mine] : m_entries) {
        const QString where = relative.isEmpty() ? QStringLiteral(".") : QFile::decodeName(relative);
        const auto found = other.m_entries.find(relative);
        if (found == other.m_entries.end()) {
            differences << where + QStringLiteral(": missing in the other");
            continue;
        }
        const Entry& theirs = found->second;
        // Values are compared in their printed form, so whatever differs is also visible in the
        // line.
        auto differ = [&](const char* what, const QString& a, const QString& b) {
            if (a != b)
                differences << QStringLiteral("%1: %2 %3 against %4").arg(where, QLatin1String(what), a, b);
        };
        differ("mode", octal(mine.mode), octal(theirs.mode));
        differ("owner", QString::number(mine.owner), QString::number(theirs.owner));
        differ("group", QString::number(mine.group), QString::number(theirs.group));
        differ("modified", timeText(mine.modified), timeText(theirs.modified));
        // A link's access time is read by following it nowhere; links are kept as cp -a keeps them.
        if (!S_ISLNK(mine.mode))
            differ("accessed", timeText(mine.accessed), timeText(theirs.accessed));
        QStringList mineAttributes;
        QStringList theirAttributes;
        // Values are turned to hex because they may be binary: bytes 01 ff under user.a give
        // user.a=01ff. The map sorts the names, so the order in which the file system lists them
        // has no effect.
        for (const auto& [name, value] : mine.attributes)
            mineAttributes << QString::fromLatin1(name + '=' + value.toHex());
        for (const auto& [name, value] : theirs.attributes)
            theirAttributes << QString::fromLatin1(name + '=' + value.toHex());
        differ("attributes", mineAttributes.join(','), theirAttributes.join(','));
        differ("link group", QFile::decodeName(mine.linkGroup), QFile::decodeName(theirs.linkGroup));
        differ("blocks", QString::number(mine.blocks), QString::number(theirs.blocks));
        differ("device", QString::number(mine.device), QString::number(theirs.device));
        differ("target", QFile::decodeName(mine.target), QFile::decodeName(theirs.target));
        differ("content", QString::fromLatin1(mine.contentHash), QString::fromLatin1(theirs.contentHash));
    }
    for (const auto& [relative, theirs] : other.m_entries) {
        if (!m_entries.count(relative))
            differences << QFile::decodeName(relative) + QStringLiteral(": only in the other");
    }
    return differences;
}
