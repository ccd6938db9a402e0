#pragma once

#include <cstdint>

// What a sector's colour says; the values are the diagram's colour flags.
enum class RadialColorFlag : std::uint8_t {
    Ordinary = 0, // computed from position and ring
    Hidden = 1, // hidden, below a hidden folder, inaccessible
    Collected = 3, // collected or below a collected folder
    Unscanned = 4, // unscanned space: drawn as the occupied sweep
    Occupied = 5, // occupied space not scanned or not counted yet: the occupied sweep
    Free = 6, // free space of a volume
    Trash = 7, // in the Trash or below it
    Purgeable = 8,
    Remainder = 9, // the too-small rest of a sorted folder: computed, 10 % less saturated
};

// The flags a folder hands on to its children.
struct RadialInheritedFlags {
    bool collected = false;
    bool hidden = false;
    bool trash = false;
};
