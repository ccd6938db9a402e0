#pragma once

#include "Space_Atlas/textkit/FigmaColorTable.h"

#include <QColor>
#include <QString>

#include <optional>

class NamedColors;

// One colour of the design palette. Cases are named by their colour asset names and keep
// the raw values of the palette (55 to 57 are unassigned).
class FigmaColor {
public:
    using Value = FigmaColorTable::Case;
    using enum FigmaColorTable::Case;

    constexpr FigmaColor(Value value)
        : m_value(value)
    {
    }
    static std::optional<FigmaColor> fromRawValue(int rawValue);

    constexpr Value value() const { return m_value; }
    constexpr int rawValue() const { return m_value; }
    QString assetName() const;
    // RRGGBBAA, alpha last.
    QString builtInHex() const;

    // The application's named colour of the asset name, else the built-in value.
    QColor color() const;
    QColor color(const NamedColors& namedColors) const;

    // For callers that hold only the raw value; nullopt for a value that names no case.
    static std::optional<QColor> colorForFigmaColor(int rawValue);

    constexpr bool operator==(const FigmaColor&) const = default;

private:
    Value m_value;
};
