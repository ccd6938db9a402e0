#pragma once

#include <QString>

#include <cstdint>

// What the views around the Selected list show: the footer with count and size, the drop
// area while an item drag runs, the action chooser and the main button.
struct DoCollectionViewState {
    bool footerHidden = true; // no items, or a drag in progress
    bool dropAreaHidden = true; // no drag in progress
    bool actionChooserEnabled = false; // there are items
    std::int64_t totalSize = 0;
    std::int64_t count = 0;
    QString actionButtonTitle;
    // The main button: the action's title beside a scanned root, else "Start Scanning" or
    // "Stop Scanning"; the action box shows only beside a scanned root.
    QString mainButtonTitle;
    bool mainButtonEnabled = false;
    bool actionBoxHidden = true;

    friend bool operator==(const DoCollectionViewState&, const DoCollectionViewState&) = default;
};
