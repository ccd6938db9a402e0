#pragma once

#include <QDateTime>
#include <QUrl>

// Dates of file URLs.
namespace LastAccessDate {

// The creation date of a "file" URL (of a symbolic link itself, not its target); invalid
// for any other scheme, or when the file system does not keep it or the file cannot be read.
QDateTime filesContentCreatedDate(const QUrl& url);

} // namespace LastAccessDate
