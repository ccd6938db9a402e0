#pragma once

#include <cstdint>

// Whether an item may be added to the collection of selected items, and why not: one byte,
// 0xFE for available, else the lock reason in bits 5 to 7 with "is a folder" in bit 0.
class SelectionAvailabilityType {
public:
    enum class LockReason : std::uint8_t {
        hiddenItem = 0,
        inHiddenFolder = 1,
        protectedSystemPath = 2,
        underCollectedFolder = 3,
        cloudOnly = 4,
    };
    static constexpr std::uint8_t availableValue = 0xFE;
    static constexpr std::uint8_t notAvailableValue = 0xFF;
    // A special item (unscanned, inaccessible or purgeable space).
    static constexpr std::uint8_t specialItemValue = 0x61;

    static constexpr SelectionAvailabilityType available()
    {
        return SelectionAvailabilityType(availableValue);
    }
    static constexpr SelectionAvailabilityType notAvailable()
    {
        return SelectionAvailabilityType(notAvailableValue);
    }
    static constexpr SelectionAvailabilityType locked(LockReason reason, bool isFolder)
    {
        return SelectionAvailabilityType(std::uint8_t((std::uint8_t(reason) << 5) | (isFolder ? 1 : 0)));
    }
    static constexpr SelectionAvailabilityType specialItem()
    {
        return SelectionAvailabilityType(specialItemValue);
    }

    constexpr std::uint8_t rawValue() const { return m_value; }
    constexpr bool isAvailable() const { return m_value == availableValue; }
    constexpr bool isNotAvailable() const { return m_value == notAvailableValue; }
    constexpr bool isLocked() const { return !isAvailable() && !isNotAvailable(); }
    // Meaningful only when locked.
    constexpr LockReason lockReason() const { return LockReason(m_value >> 5); }
    constexpr bool isFolder() const { return m_value & 1; }
    // Hidden, or inside a hidden folder: the preferences can allow it.
    constexpr bool isHiddenLock() const
    {
        return isLocked()
            && (lockReason() == LockReason::hiddenItem || lockReason() == LockReason::inHiddenFolder);
    }

    constexpr bool operator==(const SelectionAvailabilityType&) const = default;

private:
    explicit constexpr SelectionAvailabilityType(std::uint8_t value)
        : m_value(value)
    {
    }

    std::uint8_t m_value;
};
