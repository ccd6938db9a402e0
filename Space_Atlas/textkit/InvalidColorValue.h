#pragma once

#include <QString>

#include <stdexcept>

// Thrown for a hexadecimal colour text of the wrong shape; the message names the text as given.
class InvalidColorValue : public std::invalid_argument {
public:
    explicit InvalidColorValue(const QString& text)
        : std::invalid_argument(
            QStringLiteral("Color value %1 is invalid.  It should be a hex value of the form "
                           "#RBG, #ARGB, #RRGGBB, or #RRGGBBAA")
                .arg(text)
                .toStdString())
    {
    }

    static constexpr const char* name() { return "Invalid color value"; }
    QString reason() const { return QString::fromStdString(what()); }
};
