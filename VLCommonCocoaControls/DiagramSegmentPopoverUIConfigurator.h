#pragma once

#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>

#include <memory>
#include <optional>

// The look of a bar segment's popover.
struct DiagramSegmentPopoverUIConfigurator {
    double cornerRadius = 0.0;
    std::shared_ptr<AttributedStringGenerator> labelStyle;
    std::optional<QColor> backgroundColor;
};
