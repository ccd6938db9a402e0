#pragma once

#include "Space_Atlas/diagram/DiagramItemCommands.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArrayList>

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

    // What the lists share with the diagram. The preview window takes the tree items (an
    // item for space without a path of its own shows its folder) and then the paths; it
    // opens, or closes when it is open and `mayClose`. Nothing to show changes nothing.
    static void showQuickLook(std::vector<ItemRef> items, const QByteArrayList& paths, bool mayClose);
    // The file manager's information window of the paths; without a file manager the program's
    // own information window of the first.
    static void showItemProperties(const QByteArrayList& paths);

private:
    std::weak_ptr<RadialController> m_diagram;
};
