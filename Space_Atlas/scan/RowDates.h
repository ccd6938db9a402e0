#pragma once

#include <QByteArray>
#include <QDateTime>

// The creation, content modification and content access dates of a volume-list row's path;
// null (invalid) dates when the path is unreadable, gone or the file system keeps no such date.
struct RowDates {
    QDateTime created;
    QDateTime modified;
    QDateTime accessed;

    // The dates of `path` (the file system's bytes) as the file system tells them now.
    static RowDates read(const QByteArray& path);
    // The same dates, where a date `other` lacks counts as a match.
    bool matches(const RowDates& other) const;
};
