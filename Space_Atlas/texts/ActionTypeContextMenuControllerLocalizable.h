#pragma once

#include <QString>

// Texts of the collection's main action button and its action-type menu.
class ActionTypeContextMenuControllerLocalizable {
public:
    ActionTypeContextMenuControllerLocalizable() = delete;

    static QString removeActionButtonTitle();
    static QString moveActionButtonTitle();
    static QString copyActionButtonTitle();
    static QString removeMenuItemTitle();
    static QString moveMenuItemTitle();
    static QString copyMenuItemTitle();
    static QString startScanButtonTitle();
    static QString stopScanButtonTitle();
};
