#pragma once

#include "Space_Atlas/operations/ActionTypeContextMenuControllerListener.h"
#include "Space_Atlas/scan/CollectionAction.h"

#include "foundation/VLWeakObjects.h"

#include <QString>

#include <memory>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;
namespace platform {
class UserDefaults;
}

// Keeps the chosen collection action across runs, offers it in a small pop-up menu opened
// from the chooser button beside the collection's main button, titles that button and tells
// its listeners of every choice. The action lives in the user defaults only. Main thread.
class ActionTypeContextMenuController {
public:
    static constexpr const char* actionKey = "CollecttionAction";

    explicit ActionTypeContextMenuController(platform::UserDefaults& defaults);
    ActionTypeContextMenuController();
    ~ActionTypeContextMenuController();
    ActionTypeContextMenuController(const ActionTypeContextMenuController&) = delete;
    ActionTypeContextMenuController& operator=(const ActionTypeContextMenuController&) = delete;

    void addWithListener(WeakReference<ActionTypeContextMenuControllerListener> listener);

    // A stored 0, 1 or 2; anything else (missing, another type, out of range) reads as remove.
    CollectionAction action() const;
    // Stores the action, then tells every live listener, even when it did not change.
    void setAction(CollectionAction action);

    // Pops the menu up at the centre of `view`, no item placed under the pointer.
    void showContextMenuForView(QWidget* view);
    QString currentActionButtonTitle() const;
    // Shown literally: on Qt's own buttons "&" is escaped, as it marks a shortcut letter there.
    void updateActionButtonTitle(QAbstractButton* button) const;
    // Checks the item of the current action only; every item stays enabled.
    bool validateMenuItem(QAction* item) const;
    // An item's tag below 3 becomes the action.
    void onMenuItemPressed(QAction* item);

    QMenu* menu() const { return m_menu.get(); }

private:
    void setUpMenu();

    platform::UserDefaults& m_defaults;
    VLWeakObjects<ActionTypeContextMenuControllerListener> m_listeners;
    std::unique_ptr<QMenu> m_menu;
};
