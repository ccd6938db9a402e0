#pragma once

#include <array>
#include <cstdint>
#include <optional>

// What is done with the collected items. The raw values are stored in the user defaults.
// It lives with the items because an item answers which actions it allows
// (FileSystemItem::canPerformWithAction); the titles are the operations' own.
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

} // namespace CollectionActions
