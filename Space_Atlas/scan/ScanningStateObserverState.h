#pragma once

#include <optional>

// Whether a walk runs, and whether it walks the row selected in the volume list.
enum class ScanningStateObserverState : int {
    notScanning = 0,
    scanningAnotherPath = 1,
    scanningSelectedPath = 2,
};

// A raw value outside 0 to 2 is no state.
inline std::optional<ScanningStateObserverState> scanningStateFromRawValue(int raw)
{
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return static_cast<ScanningStateObserverState>(raw);
}
