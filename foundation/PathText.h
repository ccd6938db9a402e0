#pragma once

#include <QString>
#include <QStringList>

// Path operations on plain text, with the usual path-string rules: repeated slashes count
// as one and a trailing slash is ignored ("/tmp/" names "tmp"); "/" stays "/".
namespace PathText {

QString lastPathComponent(const QString& path);
// The last component without its extension: "/a/b.tar.gz" gives "b.tar".
QString lastPathComponentWithoutExtension(const QString& path);
// The text after the last dot of the last component; empty for ".hidden" and "name".
QString pathExtension(const QString& path);
QString stringByDeletingPathExtension(const QString& path);
// "/tmp/scratch" gives "/", "tmp", "scratch"; a trailing slash adds a last "/".
QStringList pathComponents(const QString& path);
qsizetype pathComponentsCount(const QString& path);
QString stringByAppendingPathComponent(const QString& path, const QString& component);
// "/tmp/scratch" gives "/tmp", "/tmp" gives "/", "scratch" gives "".
QString stringByDeletingLastPathComponent(const QString& path);

} // namespace PathText
