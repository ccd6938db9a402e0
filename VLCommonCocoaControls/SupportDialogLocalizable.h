/*
 * Static getters that look their text up on each call, so no instance is needed.
 */
#pragma once

#include <QString>

// Texts of the support e-mail dialog.
class SupportDialogLocalizable {
public:
    static QString windowTitleWith(const QString& appName);
    static QString message();
    static QString checkboxTitle();
    static QString sendButtonTitle();
    static QString closeButtonTitle();
    static QString textViewPlaceholder();
};
