#pragma once

#include "Space_Atlas/scan/CollectionAction.h"

#include <functional>

class QAction;

// The review and result sheet of one command as the collection drives it. The collection
// makes one per presentation (through its factory) for the command's operations manager
// and keeps it while the sheet is shown. Main thread only.
class ReviewSheetPresenter {
public:
    virtual ~ReviewSheetPresenter() = default;

    // Slides the sheet in over the main window's content; `dismissed` runs once when it
    // has gone. False, and nothing shown, when there is no window content to present on.
    virtual bool presentAsSheet(std::function<void()> dismissed) = 0;
    // While the sheet's view is in the window.
    virtual bool isVisible() const = 0;
    // Takes the sheet away as its close button does (the program quits, say).
    virtual void dismissSheet() = 0;
    // The application menu's Remove, Move to Folder... and Copy to Folder... while the
    // sheet is shown: the sheet follows the action, then starts.
    virtual void changeActionTypeTo(CollectionAction action) = 0;
    virtual void startOperation() = 0;
    // The main menu's commands on the sheet's selected row (Show in file manager, Preview,
    // Get Info).
    virtual bool canPerformMainMenuAction(QAction* menuItem) = 0;
    virtual void performMainMenuAction(QAction* menuItem) = 0;

protected:
    ReviewSheetPresenter() = default;
};
