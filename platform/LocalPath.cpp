/*
 * Handles paths as raw bytes and converts to text or URLs only at the edges. url and fromUrl carry
 * the bytes through percent-encoding, and storedText and fromStoredText fall back on them for what
 * UTF-8 text cannot hold. fromShownText goes from displayed text back to bytes by searching the
 * folders on disk for names that look the same.
 */
#include "platform/LocalPath.h"

#include <QDir>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LocalPath {

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    // An empty folder leaves the name relative; adding a slash would move it to the root.
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray home()
{
    const QByteArray fromEnvironment = qgetenv("HOME");
    if (fromEnvironment.startsWith('/'))
        return cleaned(fromEnvironment);
    return QFile::encodeName(QDir::homePath());
}

QByteArray fileName(const QByteArray& path)
{
    // Without a slash lastIndexOf gives -1, so the copy starts at 0 and the whole path is the
    // name.
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // A path without a slash has index -1 and gets "/" too, not the current folder.
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QString displayText(const QByteArray& path)
{
    return QString::fromUtf8(path);
}

QString elidedText(const QByteArray& path, qsizetype maxCharacters)
{
    const QString text = displayText(path);
    if (text.size() <= maxCharacters || maxCharacters < 3)
        return text;
    // For a limit of 10 the head is 4 and the tail 5, which with the ellipsis makes 10. Limits
    // below 3 leave no room for both ends, and the text was returned whole above.
    const qsizetype head = (maxCharacters - 1) / 2;
    const qsizetype tail = maxCharacters - 1 - head;
    qsizetype headEnd = head;
    qsizetype tailStart = text.size() - tail;
    // Never between the halves of a surrogate pair.
    if (headEnd > 0 && text.at(headEnd - 1).isHighSurrogate())
        --headEnd;
    if (tailStart < text.size() && text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(headEnd) + QChar(0x2026) + text.mid(tailStart);
}

QString oneLineText(const QString& text)
{
    QString shown = text;
    for (QChar& character : shown) {
        const char16_t code = character.unicode();
        // One character replaces one, so the length stays the same: a newline, 0x0A, becomes
        // 0x240A.
        if (code < 0x20)
            character = QChar(char16_t(0x2400 + code));
        else if (code == 0x7F)
            character = QChar(char16_t(0x2421));
        else if (code == 0x2028 || code == 0x2029 || code == 0x85)
            character = QChar(char16_t(0x2424));
    }
    return shown;
}

bool isText(const QByteArray& path)
{
    // An invalid byte decodes to U+FFFD, which encodes to three other bytes, so the comparison
    // fails. A name that really contains U+FFFD passes.
    return QString::fromUtf8(path).toUtf8() == path;
}

QByteArray fromShownText(const QString& text)
{
    if (!text.startsWith(u'/') || !text.contains(QChar::ReplacementCharacter))
        return QFile::encodeName(text);
    QByteArray resolved("/");
    // Goes from the root down, because each lookup lists the folder resolved so far and needs its
    // true bytes.
    for (const QString& component : text.split(u'/', Qt::SkipEmptyParts)) {
        QByteArray chosen = component.toUtf8();
        if (component.contains(QChar::ReplacementCharacter)) {
            QByteArrayList matches;
            if (DIR* folder = ::opendir(resolved.constData())) {
                while (const dirent* entry = ::readdir(folder)) {
                    const QByteArray name(entry->d_name);
                    if (displayText(name) == component)
                        matches.append(name);
                }
                ::closedir(folder);
            }
            // No match, several matches or a folder that cannot be opened all leave the
            // component's own UTF-8 in place.
            if (matches.size() == 1)
                chosen = matches.first();
        }
        resolved = joined(resolved, chosen);
    }
    return resolved;
}

QString storedText(const QByteArray& path)
{
    if (isText(path))
        return QString::fromUtf8(path);
    return QString::fromLatin1(url(path).toEncoded());
}

std::optional<QByteArray> fromStoredText(const QString& text)
{
    QByteArray path;
    if (text.startsWith(u'/')) {
        path = text.toUtf8();
    } else if (text.startsWith(QLatin1String("file:"))) {
        const QUrl stored = QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
        // fromUrl returns only the path, so a host would be lost and the URL taken for a file on
        // this machine.
        if (stored.isValid() && stored.host().isEmpty())
            path = fromUrl(stored);
    }
    // A URL can carry %00, and a C call would stop at that NUL and use a shorter path.
    if (!path.startsWith('/') || path.contains('\0'))
        return std::nullopt;
    return path;
}

QByteArray cleaned(const QByteArray& path)
{
    const bool absolute = path.startsWith('/');
    QList<QByteArray> kept;
    for (const QByteArray& component : path.split('/')) {
        if (component.isEmpty() || component == ".")
            continue;
        // "/a/./b/../c/" becomes "/a/c", and a relative "../../x" keeps both "..", having nothing
        // to remove. This works on the spelling alone: if "b" is a symbolic link, "b/.." may be
        // another folder to the kernel.
        if (component == ".." && !kept.isEmpty() && kept.last() != "..") {
            kept.removeLast();
            continue;
        }
        if (component == ".." && absolute)
            continue; // nothing is above "/"
        kept.append(component);
    }
    const QByteArray joinedComponents = kept.join('/');
    if (absolute)
        return '/' + joinedComponents;
    return joinedComponents.isEmpty() ? QByteArray(".") : joinedComponents;
}

QUrl url(const QByteArray& path)
{
    // QUrl keeps a percent-encoded byte that is not UTF-8 as it is, so the encoded form
    // round-trips where QUrl::fromLocalFile (which takes text) could not.
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"), QUrl::StrictMode);
}

QByteArray fromUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    // Taken fully encoded, so that the bytes are decoded here and do not pass through text.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

QList<QByteArray> withoutDuplicates(const QList<QByteArray>& paths)
{
    QList<QByteArray> unique;
    QSet<QByteArray> seen;
    for (const QByteArray& path : paths) {
        // Compared byte for byte: "/a" and "/a/" count as two paths.
        if (!seen.contains(path)) {
            seen.insert(path);
            unique.append(path);
        }
    }
    return unique;
}

bool openFileForReading(QFile& file, const QByteArray& path)
{
    // Not blocking on a FIFO, and looked at after opening, so the file read is the one checked.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info { };
    // Once open succeeds the QFile owns the descriptor and closes it; on the other outcomes it is
    // closed here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QList<QUrl> urls(const QList<QByteArray>& paths)
{
    QList<QUrl> result;
    result.reserve(paths.size());
    for (const QByteArray& path : paths)
        result.append(url(path));
    return result;
}

} // namespace LocalPath
