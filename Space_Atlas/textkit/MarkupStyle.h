#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <optional>

// The attributes a tag gives to its range: character attributes, and a paragraph style that
// governs the paragraph when the range covers its first character.
struct MarkupStyle {
    QString name;
    QTextCharFormat attributes;
    std::optional<QTextBlockFormat> paragraph;

    bool operator==(const MarkupStyle&) const = default;
};
