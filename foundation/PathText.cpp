/*
 * Treats paths purely as characters and never asks the file system, so "." and ".." are not
 * resolved. The functions that cut out or join parts normalise the slashes and then work from the
 * last slash or dot. Splitting into components reads the raw text instead, because it has to see a
 * trailing slash.
 */
#include "foundation/PathText.h"

namespace PathText {

namespace {

// Collapses repeated slashes and drops a trailing one, keeping "/" itself.
QString fixingSlashes(const QString& path)
{
    QString fixed;
    fixed.reserve(path.size());
    for (const QChar character : path) {
        // Compares with the output so far, so a run of any length leaves one slash: "//a///b/"
        // becomes "/a/b/" here and "/a/b" after the chop.
        if (character == u'/' && fixed.endsWith(u'/'))
            continue;
        fixed.append(character);
    }
    if (fixed.size() > 1 && fixed.endsWith(u'/'))
        fixed.chop(1);
    return fixed;
}

// Index of the first character of the extension in a fixed path, or -1. A dot that
// starts the last component (".hidden") or a component ".." has none.
qsizetype startOfPathExtension(const QString& fixed)
{
    // Without a slash lastIndexOf gives -1, so the component starts at 0.
    const qsizetype componentStart = fixed.lastIndexOf(u'/') + 1;
    const qsizetype dot = fixed.lastIndexOf(u'.');
    // Also covers a path without a dot (-1) and a dot in a parent folder: in "/a.b/c" the dot is
    // at 2 and the component starts at 5.
    if (dot <= componentStart)
        return -1;
    if (dot == fixed.size() - 1 && dot - 1 == componentStart && fixed.at(dot - 1) == u'.')
        return -1;
    return dot + 1;
}

} // namespace

QString lastPathComponent(const QString& path)
{
    const QString fixed = fixingSlashes(path);
    if (fixed == u"/")
        return fixed;
    return fixed.mid(fixed.lastIndexOf(u'/') + 1);
}

QString lastPathComponentWithoutExtension(const QString& path)
{
    return stringByDeletingPathExtension(lastPathComponent(path));
}

QString pathExtension(const QString& path)
{
    const QString fixed = fixingSlashes(path);
    const qsizetype start = startOfPathExtension(fixed);
    // For "name." the start equals the size, which gives an empty extension.
    return start < 0 ? QString() : fixed.mid(start);
}

QString stringByDeletingPathExtension(const QString& path)
{
    const QString fixed = fixingSlashes(path);
    const qsizetype start = startOfPathExtension(fixed);
    // One less than the start drops the dot too: "/a/b.tar.gz" has start 9, and left(8) is
    // "/a/b.tar".
    return start < 0 ? fixed : fixed.left(start - 1);
}

QStringList pathComponents(const QString& path)
{
    QStringList components;
    if (path.isEmpty())
        return components;
    if (path.startsWith(u'/'))
        components.append(QStringLiteral("/"));
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts))
        components.append(part);
    // The size check keeps a lone "/" from being listed twice.
    if (path.size() > 1 && path.endsWith(u'/'))
        components.append(QStringLiteral("/"));
    return components;
}

qsizetype pathComponentsCount(const QString& path)
{
    return pathComponents(path).size();
}

QString stringByAppendingPathComponent(const QString& path, const QString& component)
{
    // Joining to an empty path would put a slash in front and make a relative component absolute.
    if (path.isEmpty())
        return fixingSlashes(component);
    return fixingSlashes(path + u'/' + component);
}

QString stringByDeletingLastPathComponent(const QString& path)
{
    const QString fixed = fixingSlashes(path);
    if (fixed == u"/")
        return fixed;
    const qsizetype slash = fixed.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    // The only slash is the root; left(0) would lose it.
    if (slash == 0)
        return QStringLiteral("/");
    return fixed.left(slash);
}

} // namespace PathText
