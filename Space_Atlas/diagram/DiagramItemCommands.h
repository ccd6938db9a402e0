#pragma once

#include <vector>

class SectorItem;

// The commands a modified click sends for the clicked item: show it in the file manager,
// preview it, open its properties. Whoever owns the file manager and preview links
// implements it; the diagram holds it weakly.
class DiagramItemCommands {
public:
    virtual ~DiagramItemCommands() = default;

    virtual void openFileItemsInFinder(const std::vector<SectorItem>& items) = 0;
    virtual void openQuickLookInFinder(const SectorItem& item) = 0;
    virtual void openItemInfoInFinder(const std::vector<SectorItem>& items) = 0;

protected:
    DiagramItemCommands() = default;
};
