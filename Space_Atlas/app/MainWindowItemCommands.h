#pragma once

#include "Space_Atlas/diagram/DiagramItemCommands.h"

#include <memory>

class RadialController;

// The diagram's item commands on the desktop: revealing items in the file manager, opening
// its properties window for them (both over the session bus's FileManager1 service) and
// previewing an item in the Quick Look panel.
class MainWindowItemCommands : public DiagramItemCommands {
public:
    explicit MainWindowItemCommands(std::weak_ptr<RadialController> diagram);

    void openFileItemsInFinder(const std::vector<SectorItem>& items) override;
    void openQuickLookInFinder(const SectorItem& item) override;
    void openItemInfoInFinder(const std::vector<SectorItem>& items) override;

private:
    std::weak_ptr<RadialController> m_diagram;
};
