#pragma once

#include <QDateTime>
#include <QString>

// The creation, content modification and content access dates of a volume-list row's path;
// null (invalid) dates when the path is unreadable or gone.
struct RowDates {
    QDateTime created;
    QDateTime modified;
    QDateTime accessed;

    // The dates of `path` as the file system tells them now.
    static RowDates read(const QString& path);
    // The same dates, where a date `other` lacks counts as a match.
    bool matches(const RowDates& other) const;
};
