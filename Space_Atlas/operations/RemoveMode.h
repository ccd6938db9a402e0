#pragma once

// How the privileged removal removes an item.
enum class RemoveMode : int {
    toTrash = 0,
    permanently = 1,
};
