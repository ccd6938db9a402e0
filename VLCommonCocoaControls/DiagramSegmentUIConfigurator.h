#pragma once

#include "VLCocoaPackage/Shadow.h"

#include <optional>

// The look of the bar's segments: a shadow cast down into the segment from its top edge, for
// one category or (without one) for every segment.
template <typename T> struct DiagramSegmentUIConfigurator {
    std::optional<T> segmentTypeToApply;
    std::optional<Shadow> shadow;
};
