#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>

#include <optional>

// Colours stored under a name in the application's resources; a named colour wins over a
// palette case's built-in value. The resource is a JSON object of name to colour text
// ("RRGGBBAA" and the other shapes that ColorExtra reads).
class NamedColors {
public:
    static constexpr const char* resourcePath = ":/colors/NamedColors.json";

    NamedColors() = default;
    // Entries that are not colour texts are skipped with a warning; text that is not a JSON
    // object gives an empty set.
    static NamedColors fromJson(const QByteArray& json);
    // The application's set, read from the resource once; empty when there is none.
    static const NamedColors& application();

    std::optional<QColor> colorNamed(const QString& name) const;
    bool isEmpty() const { return m_colors.isEmpty(); }

private:
    QHash<QString, QColor> m_colors;
};
