#pragma once

#include "Space_Atlas/app/MainMenuController.h"

#include <memory>

class DoCollectionController;

// The main menu's commands on the Selected list: "Deselect All" empties it, enabled while it
// holds items, and the items that switch lists stay off while its review sheet is shown.
class MainMenuCollectionTargets {
public:
    static void addTo(MainMenuController::Targets& targets, std::weak_ptr<DoCollectionController> collection);
};
