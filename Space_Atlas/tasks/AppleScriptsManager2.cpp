/*
 * Starts a task's script as a child process and reports the outcome through a callback.
 * runWithAppleScript() packs the parameters into four arguments, executeScript() passes them to
 * startSeparateTask() if the script is the known one, and a null child stands for failure all the
 * way through.
 */
#include "Space_Atlas/tasks/AppleScriptsManager2.h"

#include "Space_Atlas/tasks/AppleScript.h"
#include "Space_Atlas/tasks/ScriptExecutionParameters.h"
#include "Space_Atlas/tasks/TaskTexts.h"
#include "foundation/Bundle.h"
#include "platform/MainQueue.h"

AppleScriptsManager2& AppleScriptsManager2::shared()
{
    static AppleScriptsManager2 manager;
    return manager;
}

void AppleScriptsManager2::executeScript(
    const AppleScript& script, const QStringList& arguments, Reply callback)
{
    std::shared_ptr<ChildProcess> child;
    if (script == AppleScript::separateTask())
        child = startSeparateTask(arguments);
    // The child is started before this point, on the caller's thread; only the reply is posted.
    // The captured pointer keeps the child's handle alive until the callback has run.
    platform::MainQueue::async([callback = std::move(callback), child] {
        if (callback)
            callback(child != nullptr, child);
    });
}

QStringList AppleScriptsManager2::separateTaskArguments(const ScriptExecutionParameters& parameters)
{
    const QString appName = Bundle::mainBundle().bundleName().value_or(QStringLiteral("Space Atlas"));
    // startSeparateTask() reads these by position: 0 is the script, 1 the rights, 3 the output. It
    // does not use the prompt at 2.
    return { parameters.scriptPath, parameters.useAdminPrivileges ? QStringLiteral("adm") : QString(),
        TaskTexts::text("AppleScriptsManager2Localizable", "MakeChangesPrompt", "%@ wants to make changes.", { appName }),
        parameters.outputPath };
}

void AppleScriptsManager2::runWithAppleScript(const ScriptExecutionParameters& parameters, Reply callback)
{
    shared().executeScript(
        AppleScript::separateTask(), separateTaskArguments(parameters), std::move(callback));
}

std::shared_ptr<ChildProcess> AppleScriptsManager2::startSeparateTask(const QStringList& arguments)
{
    // The count is checked first, so the indexing below stays in range. A second argument of "adm"
    // ends here, and the callback gets false with no child.
    if (arguments.size() != 4 || !arguments[1].isEmpty())
        return nullptr;
    int error = 0;
    // The script is a file and its path one argument after "--": no text ever passes through a
    // shell string, and no path is read as an option.
    return ChildProcess::start(
        QStringLiteral("/bin/bash"), { QStringLiteral("--"), arguments[0] }, arguments[3], &error);
}
