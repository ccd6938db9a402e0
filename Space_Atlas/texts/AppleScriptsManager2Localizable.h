#pragma once

#include <QString>

// Texts of the folder panel that grants the script runner access.
class AppleScriptsManager2Localizable {
public:
    AppleScriptsManager2Localizable() = delete;

    static QString message();
    static QString prompt();
};
