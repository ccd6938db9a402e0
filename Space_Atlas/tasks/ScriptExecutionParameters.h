#pragma once

#include <QString>

// What a start behaviour runs: the script file, whether it needs administrator rights, and
// the file that takes its standard output and standard error.
struct ScriptExecutionParameters {
    QString scriptPath;
    bool useAdminPrivileges = false;
    QString outputPath = QStringLiteral("/dev/null");
};
