#pragma once

#include "Space_Atlas/tasks/ChildProcess.h"

#include <QStringList>

#include <functional>
#include <memory>

struct AppleScript;
struct ScriptExecutionParameters;

// Calls the handler "action" of a known script. The separate-task handler takes four
// arguments (script path, "adm" or empty, prompt text, output path), starts
// `/bin/bash -- <script path>` as the user with its standard output and standard error in the
// output file, and answers the child at once. It starts nothing with administrator rights:
// those tasks go to the task manager's elevator before they reach it.
class AppleScriptsManager2 {
public:
    // Success and the started child; the child is absent on failure.
    using Reply = std::function<void(bool success, std::shared_ptr<ChildProcess> reply)>;

    static AppleScriptsManager2& shared();

    // The callback runs once, on the main thread.
    void executeScript(const AppleScript& script, const QStringList& arguments, Reply callback);

    // The handler's four arguments for a task's parameters.
    static QStringList separateTaskArguments(const ScriptExecutionParameters& parameters);
    // Runs the parameters' script through the separate-task handler.
    static void runWithAppleScript(const ScriptExecutionParameters& parameters, Reply callback);

private:
    static std::shared_ptr<ChildProcess> startSeparateTask(const QStringList& arguments);
};
