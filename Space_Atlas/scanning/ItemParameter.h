#pragma once

#include <QString>

#include <optional>

// One information row about an item: a name, a value and an optional tooltip.
struct ItemParameter {
    QString name;
    QString value;
    std::optional<QString> tooltip;

    bool operator==(const ItemParameter&) const = default;
};
