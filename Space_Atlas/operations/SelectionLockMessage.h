#pragma once

#include "Space_Atlas/scan/SelectionAvailabilityType.h"

#include <QString>

#include <optional>

// Why a locked item cannot be ticked, as the lists tell the user. The hidden-item texts
// carry styler tags around the setting's name. None for an available item; an empty text
// for a special item (nothing to explain).
namespace SelectionLockMessage {

std::optional<QString> lockMessage(const SelectionAvailabilityType& availability);

} // namespace SelectionLockMessage
