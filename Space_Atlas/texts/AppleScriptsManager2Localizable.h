#pragma once

#include <QString>

// Texts of the folder panel that grants the script runner access, and of the administrator prompt.
class AppleScriptsManager2Localizable {
public:
    AppleScriptsManager2Localizable() = delete;

    static QString message();
    static QString prompt();
    // Plain text for the administrator prompt: the name goes in unescaped.
    static QString makeChangesPromptWithAppName(const QString& appName);
};
