#pragma once

#include <QString>

// One row of the preview's information table: a name and its value, or a note shown on a
// coloured background.
struct PreviewParameter {
    enum class Kind { string, tag };

    Kind kind = Kind::string;
    QString name;
    // The value of a string row; the text of a tag row.
    QString value;
    // The same value in a shorter form, shown where the whole value does not fit; a row that
    // has one (a date) is never cut with "…".
    QString compactValue;

    static PreviewParameter string(QString name, QString value)
    {
        return { Kind::string, std::move(name), std::move(value), {} };
    }
    static PreviewParameter date(QString name, QString value, QString compactValue)
    {
        return { Kind::string, std::move(name), std::move(value), std::move(compactValue) };
    }
    static PreviewParameter tag(QString text) { return { Kind::tag, QString(), std::move(text), {} }; }

    bool operator==(const PreviewParameter&) const = default;
};
