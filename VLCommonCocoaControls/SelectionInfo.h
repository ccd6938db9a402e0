#pragma once

#include "VLCommonCocoaControls/SelectionInfoListener.h"
#include "VLCommonCocoaControls/SelectionInfoMode.h"
#include "foundation/VLWeakObjects.h"

#include <QString>

#include <cstdint>

// A source of footer numbers: how many items are selected and how many bytes they hold.
class SelectionInfo {
public:
    virtual ~SelectionInfo() = default;

    virtual VLWeakObjects<SelectionInfoListener>& listeners() = 0;
    virtual SelectionInfoMode mode() const = 0;
    virtual std::int64_t selectedCount() const = 0;
    // The word after the count ("Item", "Items").
    virtual QString countMetrix() const = 0;
    virtual std::int64_t selectedSize() const = 0;

protected:
    SelectionInfo() = default;
};
