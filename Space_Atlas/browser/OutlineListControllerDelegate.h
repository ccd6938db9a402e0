#pragma once

class FolderSystemItem;
class OutlineListController;

// What a browser column asks of the main window's scan controller.
class OutlineListControllerDelegate {
public:
    virtual ~OutlineListControllerDelegate() = default;

    // The user opened a folder the walk could not read: yes when an access alert was shown,
    // and the column then does not drill in.
    virtual bool outlineListControllerWantsToShowGrantAccessDialogueFor(
        OutlineListController& column, FolderSystemItem& folder)
        = 0;
    // Tab in a column: the keyboard focus goes to the volume list.
    virtual void moveFocusToMenu() = 0;

protected:
    OutlineListControllerDelegate() = default;
};
