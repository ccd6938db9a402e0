#pragma once

// Why an item of the tree may not be collected. `folder` is true for a folder that is not a
// package; it picks the folder or the file wording of the lock message and is false for the
// reasons that have no such choice.
struct SelectionLockReason {
    enum class Kind {
        isHidden, // the item itself is hidden
        isTopHidden, // the item lies inside a hidden folder
        isSystem, // the item's path is a protected system path
        topSelected, // a folder above the item is already collected
        specialSystemItem, // unscanned, inaccessible or purgeable space
        isCloudStored, // the content is not on this disk
        inaccessible, // a folder the walk could not read: its space was not counted
    };

    Kind kind;
    bool folder = false;

    friend bool operator==(const SelectionLockReason&, const SelectionLockReason&) = default;
};
