#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

// A file placeholder while the diagram animates a removal (shrinking) or a copy (growing):
// it keeps the real size and reports that size times its drawing coefficient.
class FileSystemCutItem : public FileSystemItem {
    friend class FileSystemItem;

public:
    // Not appended to `parent`: the caller puts it in place.
    static FileSystemCutItem* create(ItemArena& arena, QByteArrayView name, FolderSystemItem* parent,
        std::int64_t size, std::uint8_t timeCode, bool hidden, bool cloud);

    void setDrawCoefficient(double coefficient) { m_mdDrawCoefficient = coefficient; }
    double drawCoefficient() const { return m_mdDrawCoefficient; }

private:
    FileSystemCutItem(
        FolderSystemItem* parent, std::int64_t size, std::uint8_t timeCode, bool hidden, bool cloud);

    double m_mdDrawCoefficient = 1.0;
};
