#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// One strings table: the "Key" = "Value"; pairs of a .strings file (UTF-8, with
// /* */ and // comments). A file that does not parse yields no table at all, so a
// half-read table never hands out values from the wrong lines.
class StringsTable {
public:
    StringsTable() = default;

    // The table of `data`, or none with `error` set to the line and the reason.
    static std::optional<StringsTable> parse(const QByteArray& data, QString* error = nullptr);
    // The table of the file at `path` (qrc paths included); none when the file is
    // missing, unreadable or malformed (then `error` says why).
    static std::optional<StringsTable> load(const QString& path, QString* error = nullptr);

    std::optional<QString> value(const QString& key) const;
    bool contains(const QString& key) const { return m_values.contains(key); }
    QList<QString> keys() const { return m_values.keys(); }
    qsizetype size() const { return m_values.size(); }

private:
    QHash<QString, QString> m_values;
};
