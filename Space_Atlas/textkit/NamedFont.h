#pragma once

#include <QFont>
#include <QString>

#include <optional>

// A font asked for by its PostScript name ("HelveticaNeue-Light"): the family and the
// weight that name stands for.
struct NamedFont {
    QString postScriptName;
    QString family;
    QFont::Weight weight = QFont::Normal;

    // The fonts the application asks for by name; nullopt for any other name.
    static std::optional<NamedFont> withPostScriptName(const QString& postScriptName);

    QFont font(double designSize) const;
};
