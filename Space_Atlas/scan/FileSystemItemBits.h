#pragma once

#include <cstdint>

// The two flag bytes every tree item carries. The flag byte holds the time code (low four
// bits) and the user's marks; the kind byte holds the item's kind (low four bits) and what
// the walk learnt of it, which walker threads may set.
struct FileSystemItemBits {
    // The flag byte.
    static constexpr std::uint8_t timeCodeMask = 0x0F;
    static constexpr std::uint8_t collectedFlag = 0x10;
    static constexpr std::uint8_t hiddenFlag = 0x20;
    static constexpr std::uint8_t trashFlag = 0x40;
    static constexpr std::uint8_t sortedFlag = 0x80;
    // The kind byte.
    static constexpr std::uint8_t kindMask = 0x0F;
    static constexpr std::uint8_t cloudBit = 0x10;
    static constexpr std::uint8_t accessDeniedBit = 0x20;
    static constexpr std::uint8_t renamedBit = 0x40;
};
