#pragma once

#include <QString>

#include <array>
#include <optional>

// The rate pages by their raw values, which are their loaders' type identifiers and the
// first part of every key written into the rate log.
enum class WindowIdentifier { likeDislike, complaint, rate, rateFour };

namespace WindowIdentifiers {

inline constexpr std::array<WindowIdentifier, 4> all { WindowIdentifier::likeDislike,
    WindowIdentifier::complaint, WindowIdentifier::rate, WindowIdentifier::rateFour };

inline QString rawValue(WindowIdentifier identifier)
{
    switch (identifier) {
    case WindowIdentifier::likeDislike:
        return QStringLiteral("in");
    case WindowIdentifier::complaint:
        return QStringLiteral("cm");
    case WindowIdentifier::rate:
        return QStringLiteral("rt");
    case WindowIdentifier::rateFour:
        return QStringLiteral("rt_four");
    }
    return QString();
}

inline std::optional<WindowIdentifier> fromRawValue(const QString& raw)
{
    for (WindowIdentifier identifier : all)
        if (rawValue(identifier) == raw)
            return identifier;
    return std::nullopt;
}

} // namespace WindowIdentifiers
