#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

// The placeholders the diagram animates after file operations: a cut item stands where an
// item is removed (shrinking) or copied to (growing) and reports its size times its drawing
// coefficient; copies of subtrees go with it. Tree changes: main thread only.
class CutItems {
public:
    CutItems() = delete;

    // The cut item for `item` (the item itself when it is one), made in its tree and not yet
    // put in place; a folder hands its children over. Null for a volume or a hidden item.
    static FileSystemItem* createOrGetCutItem(FileSystemItem& item);
    // A cut item copying `item` (a folder with a copy of its subtree) under the name, not
    // appended to `folder`. Null without a folder, and for a volume or a hidden item.
    static FileSystemItem* createDuplicatedCutItemForParent(
        const FileSystemItem& item, FolderSystemItem* folder, QByteArrayView name);
    // A plain copy of `item` and its subtree, appended to `folder`.
    static FileSystemItem* addDuplicateToParent(const FileSystemItem& item, FolderSystemItem* folder);
    // Puts a plain item (with the cut item's children) in the cut item's place; false when
    // `item` is no cut item or no longer in its parent.
    static bool replaceToSuperItem(FileSystemItem& item);
    // The drawing coefficient of a cut item (0.0 to 1.0); other items ignore it.
    static void setDrawCoefficient(FileSystemItem& item, double coefficient);
};
