#pragma once

#include <QString>

#include <cstdint>

// What the views around the Selected list show: the footer with count and size, the drop
// area while an item drag runs, the action chooser and the main button's action title.
struct DoCollectionViewState {
    bool footerHidden = true; // no items, or a drag in progress
    bool dropAreaHidden = true; // no drag in progress
    bool actionChooserEnabled = false; // there are items
    std::int64_t totalSize = 0;
    std::int64_t count = 0;
    QString actionButtonTitle;

    friend bool operator==(const DoCollectionViewState&, const DoCollectionViewState&) = default;
};
