#pragma once

#include "VLCommonCocoaControls/DiagramSegmentPopoverUIConfigurator.h"
#include "VLCommonCocoaControls/DiagramSegmentUIConfigurator.h"

#include <QColor>

#include <optional>

// The look of a segmented usage bar, its segments and their popovers.
template <typename T> struct DiagramUIConfigurator {
    std::optional<QColor> borderColor = QColor(Qt::transparent);
    double borderWidth = 0.0;
    double cornerRadius = 4.0;
    std::optional<DiagramSegmentUIConfigurator<T>> segmentsUIConfigurator;
    std::optional<DiagramSegmentPopoverUIConfigurator> segmentPopoverUIConfigurator;
};
