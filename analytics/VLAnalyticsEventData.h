#pragma once

#include <QString>

#include <optional>

// What an analytics event says: a category with an optional action and label.
struct VLAnalyticsEventData {
    QString category;
    std::optional<QString> action;
    std::optional<QString> label;
};
