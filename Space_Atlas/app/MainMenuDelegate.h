#pragma once

#include <functional>

class QAction;

// The File commands the main menu routes to whichever list can act on them now.
enum class MainMenuAction { showInFinder = 0, quickLook = 1, getInfo = 2 };

// One object the main menu asks about the routed File commands: whether it can perform an
// action for a menu item now, and the action itself. Registered by whoever owns the list;
// the functions hold the list weakly.
struct MainMenuDelegate {
    std::function<bool(MainMenuAction action, QAction* menuItem)> canPerformMainMenuAction;
    std::function<void(MainMenuAction action)> performMainMenuAction;

    bool canPerform(MainMenuAction action, QAction* menuItem) const
    {
        return canPerformMainMenuAction && performMainMenuAction
            && canPerformMainMenuAction(action, menuItem);
    }
};
