#pragma once

#include "Space_Atlas/scan/SelectionLockReason.h"

#include <optional>

// Whether an item may be collected: available, or locked for a reason.
class SelectionAvailabilityType {
public:
    static SelectionAvailabilityType available() { return SelectionAvailabilityType(std::nullopt); }
    static SelectionAvailabilityType locked(SelectionLockReason reason)
    {
        return SelectionAvailabilityType(reason);
    }

    bool isSelectable() const { return !m_reason; }
    // The reason of a lock; none when available.
    const std::optional<SelectionLockReason>& lockReason() const { return m_reason; }

    // Hidden, or inside a hidden folder: a setting can allow it.
    bool isHiddenLock() const
    {
        return m_reason
            && (m_reason->kind == SelectionLockReason::Kind::isHidden
                || m_reason->kind == SelectionLockReason::Kind::isTopHidden);
    }

    friend bool operator==(const SelectionAvailabilityType&, const SelectionAvailabilityType&) = default;

private:
    explicit SelectionAvailabilityType(std::optional<SelectionLockReason> reason)
        : m_reason(reason)
    {
    }

    std::optional<SelectionLockReason> m_reason;
};
