/*
 * Collects the largest items of a tree in an array of limited length, largest first. Folders are
 * descended into recursively, and what counts as a single item is placed by comparing its
 * mnselfsize() with the entries' gettotalsize().
 */
#include "Space_Atlas/scan/BiggestFilesRanking.h"

#include "Space_Atlas/scan/BiggestFilesCapacity.h"

bool BiggestFilesRanking::insert2BiggestFilesArray(FileSystemItem& item, BiggestFilesArray& array)
{
    switch (item.kind()) {
    case FileSystemItemKind::Special:
    case FileSystemItemKind::Hidden:
        return false;
    case FileSystemItemKind::FileCut:
    case FileSystemItemKind::FolderCut:
        // A cut item counts only at a coefficient of exactly 1.0.
        if (item.getDrawCoefficient() != 1.0)
            return false;
        break;
    default:
        break;
    }
    const std::int64_t size = item.mnselfsize();
    if (array.empty()) {
        array.push_back(item.ref());
        return true;
    }
    std::size_t position = 0;
    // Searches from the small end: with 90, 50, 50, 10 and a new 50, the search stops at index 2
    // and gives position 3, behind its equals. If no entry is as large, position stays 0.
    for (std::size_t index = array.size(); index-- > 0;) {
        if (array[index]->gettotalsize() >= size) {
            position = index + 1;
            break;
        }
    }
    // With 100 entries all at least as large, position is 100 and the item is turned away.
    if (position >= maxBiggestFiles)
        return false;
    array.insert(array.begin() + std::ptrdiff_t(position), item.ref());
    if (array.size() > maxBiggestFiles)
        array.pop_back();
    return true;
}

bool BiggestFilesRanking::insert2BiggestFilesArrayWithCheck_Added(FileSystemItem& item, BiggestFilesArray& array)
{
    auto found = std::find_if(
        array.begin(), array.end(), [&item](const ItemRef& entry) { return entry.get() == &item; });
    if (found == array.end())
        return insert2BiggestFilesArray(item, array);
    std::size_t index = std::size_t(found - array.begin());
    if (index == 0)
        return false;
    const std::int64_t size = item.mnselfsize();
    // Moves the entry only towards the front, and never past an equal one.
    while (index > 0 && array[index - 1]->gettotalsize() < size) {
        std::swap(array[index - 1], array[index]);
        --index;
    }
    return true;
}

void BiggestFilesRanking::fillBiggestFilesArray(FileSystemItem& item, BiggestFilesArray& array)
{
    if (!item.asFolder())
        return;
    if (item.kind() == FileSystemItemKind::FolderCut && item.getDrawCoefficient() != 1.0)
        return;
    for (FileSystemItem* child : item.childrenArray()) {
        if (child->isHidden())
            continue;
        // A pack is ranked as one item and not opened.
        if (child->asFolder() && !child->isPack())
            fillBiggestFilesArray(*child, array);
        else
            insert2BiggestFilesArray(*child, array);
    }
}
