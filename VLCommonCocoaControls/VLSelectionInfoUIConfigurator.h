/*
 * Plain value types that carry the look of a two-part capsule: text styles, colours and border,
 * with the layout distances and an optional separator nested inside. They hold no logic. Left at
 * their defaults, the distances are usable, while the styles are null and the colours invalid.
 * Copies share the style generators through the shared pointers.
 */
#pragma once

#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>
#include <QList>

#include <memory>
#include <optional>

struct VLSelectionInfoUISeparatorConfigurator {
    QColor color;
    double leadingDistance = 0.0;
    double topDistance = 0.0;
};

// Distances and minimum widths of the footer capsule, in points.
struct VLSelectionInfoUILayoutConfigurator {
    double distanceBetweenViews = 12;
    double leftCounterMinWidth = 81;
    double rightCounterMinWidth = 81;
    double leftContainerMinWidth = 146;
    double rightContainerMinWidth = 121;
    double leftCounterTrailingDistance = 11;
    double rightCounterTrailingDistance = 11;
    double leftContainerInfoDistance = 4;
    double rightContainerInfoDistance = 4;
};

// Styles and numbers of the footer capsule.
struct VLSelectionInfoUIConfigurator {
    std::shared_ptr<AttributedStringGenerator> valueStyle;
    // Used for counts above 9 when set.
    std::shared_ptr<AttributedStringGenerator> alternativeValueStyle;
    std::shared_ptr<AttributedStringGenerator> metrixStyle;
    std::shared_ptr<AttributedStringGenerator> stateStyle;
    double borderWidth = 1.0;
    QColor fillColor;
    double cornerRadius = 14.0;
    QList<QColor> strokeColors;
    QColor borderColor;
    // Empty means no separator shows: the controller then leaves its separator widget hidden.
    std::optional<VLSelectionInfoUISeparatorConfigurator> separatorConfigurator;
    VLSelectionInfoUILayoutConfigurator layoutConfigurator;
};
