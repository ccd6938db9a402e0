#pragma once

#include "Space_Atlas/scan/FolderSystemItem.h"

// A folder placeholder while the diagram animates a removal or a copy; it holds the
// folder's subtree during the animation and reports its total times the coefficient.
class FolderSystemCutItem : public FolderSystemItem {
    friend class FileSystemItem;

public:
    // Not appended to `parent`. A package gets the leaf marker and `size` as its package
    // size; otherwise the cut item takes `children` (which may be empty).
    static FolderSystemCutItem* create(ItemArena& arena, QByteArrayView name, FolderSystemItem* parent,
        std::int64_t size, bool bPack, ChildrenArray children, std::uint8_t timeCode, bool hidden);

    void setDrawCoefficient(double coefficient) { m_mdDrawCoefficient = coefficient; }
    double drawCoefficient() const { return m_mdDrawCoefficient; }

private:
    FolderSystemCutItem(
        FolderSystemItem* parent, std::int64_t size, bool bPack, std::uint8_t timeCode, bool hidden);

    double m_mdDrawCoefficient = 1.0;
};
