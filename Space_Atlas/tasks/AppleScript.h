#pragma once

#include <QString>

// A handler script the task runner knows, by name. On this system the one known script, the
// separate-task starter, runs inside the application; there is no compiled script to install.
struct AppleScript {
    QString nameInLibrary;
    QString bundleResourceName;
    QString bundleResourceExtension;

    // Starts a task's script as a separate process and answers its handle at once.
    static const AppleScript& separateTask();

    friend bool operator==(const AppleScript&, const AppleScript&) = default;
};
