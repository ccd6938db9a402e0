/*
 * Tests whether paths exist, makes private temporary folders and draws random names, with failures
 * reported as false or an empty string. Paths are turned into file system bytes just before each
 * system call. getTempFilePathWithExt ties the parts together: randomStringWithLength supplies the
 * name, and mkdtemp or mkdir claims it.
 */
#include "Space_Atlas/scan/FileManagerUtils.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace FileManagerUtils {

namespace {

const QString defaultAlphabet
    = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
constexpr int shortestName = 10;
constexpr int longestName = 64;

QString temporaryFolder()
{
    QString folder = QDir::tempPath();
    return folder.isEmpty() ? QStringLiteral("/tmp") : folder;
}

} // namespace

bool fileExistsWithoutTraversingSymbolicLinkAtPath(const QString& path)
{
    return fileExistsWithoutTraversingSymbolicLinkAtPath(path, nullptr);
}

bool fileExistsWithoutTraversingSymbolicLinkAtPath(const QString& path, bool* isDirectory)
{
    if (isDirectory)
        *isDirectory = false;
    if (path.isEmpty())
        return false;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info { };
    // stat follows links, so a link to a folder sets isDirectory. It fails on a dangling link,
    // which lstat then finds with isDirectory still false.
    if (stat(encoded.constData(), &info) == 0) {
        if (isDirectory)
            *isDirectory = S_ISDIR(info.st_mode);
        return true;
    }
    return lstat(encoded.constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool isFileAtPathSymbolicLink(const QString& path)
{
    struct stat info { };
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

QString getTempFilePathWithExt(const QString& extension)
{
    // A slash would point into another folder and a null character would cut the path short in the
    // system call.
    if (extension.contains(u'/') || extension.contains(QChar(0)))
        return {};
    const QString folder = temporaryFolder();
    // Four random characters plus the six from mkdtemp make up shortestName.
    if (extension.isEmpty()) {
        // mkdtemp fills the last six characters and retries on a taken name by itself.
        QByteArray pattern = QFile::encodeName(
            folder + u'/' + randomStringWithLength(shortestName - 6) + QStringLiteral("XXXXXX"));
        if (!mkdtemp(pattern.data()))
            return {};
        return QFile::decodeName(pattern);
    }
    // With an extension the random part cannot be last: mkdir with the same exclusive
    // creation, one character longer after each taken name.
    for (int length = shortestName; length <= longestName; ++length) {
        const QString path = folder + u'/' + randomStringWithLength(length) + u'.' + extension;
        if (mkdir(QFile::encodeName(path).constData(), 0700) == 0)
            return path;
        // Only a taken name is worth another try; other errors would not be cured by a longer
        // name.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

QString randomStringWithLength(int length)
{
    return randomStringWithLength(length, defaultAlphabet);
}

QString randomStringWithLength(int length, const QString& alphabet)
{
    if (length <= 0 || alphabet.isEmpty())
        return {};
    QString result;
    result.reserve(length);
    QRandomGenerator* generator = QRandomGenerator::system();
    // bounded excludes its upper limit, so an alphabet of 62 characters gives indexes 0 to 61.
    for (int index = 0; index < length; ++index)
        result += alphabet.at(qsizetype(generator->bounded(quint32(alphabet.size()))));
    return result;
}

} // namespace FileManagerUtils
