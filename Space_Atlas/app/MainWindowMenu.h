#pragma once

#include "Space_Atlas/app/MainMenuController.h"

#include <memory>

class MainWindowAssembly;

// The main window's menu bar as the program shows it, at the top of the window beside its
// title-bar buttons. Its commands reach the window's scan controller, lists and collection,
// and the preferences, help, about, news and tools windows. The File menu's item commands
// go to the volume list, the column browser and the biggest-files list, in that order, and
// to the collection's review sheet when none of them can act.
class MainWindowMenu {
public:
    static std::unique_ptr<MainMenuController> make(MainWindowAssembly& window);
    static MainMenuController::Targets targets(MainWindowAssembly& window);
};
