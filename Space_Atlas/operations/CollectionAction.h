#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// What is done with the collected items. The raw values are stored in the user defaults
// and handed to FileSystemItem::canPerformWithAction.
enum class CollectionAction : int {
    remove = 0, // to the Trash
    move = 1, // to a chosen folder
    copy = 2, // to a chosen folder
};

namespace CollectionActions {

inline constexpr std::array<CollectionAction, 3> all
    = { CollectionAction::remove, CollectionAction::move, CollectionAction::copy };

// Only 0, 1 and 2 name an action.
constexpr std::optional<CollectionAction> fromRaw(std::int64_t raw)
{
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return CollectionAction(raw);
}

// The main button's title ("Review & Remove") and the action menu's item title ("Remove").
QString actionButtonTitle(CollectionAction action);
QString menuItemTitle(CollectionAction action);

} // namespace CollectionActions
