/*
 * Builds small shell scripts and runs them as tasks. Texts made through foreign() are marked as
 * not running on this system, while caller code handed to the constructor keeps the default and
 * does run. The run operations wrap the caller's callback into one that takes a task result, then
 * pass script and handler to a BashTaskFactory. Paths and names are escaped before they are placed
 * between double quotes in a text.
 */
#include "Space_Atlas/tasks/CustomBashScript.h"

#include "Space_Atlas/tasks/ASText.h"
#include "Space_Atlas/tasks/AppleScriptInBash.h"
#include "Space_Atlas/tasks/BashTaskFactory.h"
#include "Space_Atlas/tasks/StringShellEscaping.h"

#include <QRegularExpression>

namespace {

// The fixed AppleScript commands, as standard Base64 of their text.
constexpr const char* customBashScriptDeleteLoginItem
    = "ZGVsZXRlIGxvZ2luIGl0ZW0gcGFyYW0="; // delete login item param
constexpr const char* customBashScriptRevealLoginItems
    = "ICAgcmV2ZWFsIGFuY2hvciAic3RhcnR1cEl0ZW1zUHJlZiIgb2YgcGFuZSBpZCAiY29tLmFwcGxlLnByZWZlcmVuY2VzLnVzZXJzIg"
      "==";

QString customBashScriptFragment(const char* base64)
{
    // A text that fails to decode gives an empty string instead of an error.
    return ASText::decode(QString::fromLatin1(base64)).value_or(QString());
}

void customBashScriptRun(const std::shared_ptr<CustomBashScript>& script,
    std::function<void(const BashTaskExecutionResult&)> completion = {})
{
    BashTaskFactory factory(script);
    // Set before startTask(), so the handler is in place when the task begins.
    factory.completion = std::move(completion);
    factory.startTask();
}

std::function<void(const BashTaskExecutionResult&)> customBashScriptPerformed(
    std::function<void(bool)> completion)
{
    // An empty callback has to stay empty: wrapped in the lambda it would look callable and throw
    // std::bad_function_call when the task ends.
    if (!completion)
        return {};
    return [completion = std::move(completion)](
               const BashTaskExecutionResult& result) { completion(result.taskPerformed); };
}

} // namespace

// The second parameter has no name because it is dropped; requireAdminPrivileges() answers false
// whatever was passed.
CustomBashScript::CustomBashScript(QString script, bool)
    : m_script(std::move(script))
{
}

std::shared_ptr<CustomBashScript> CustomBashScript::foreign(QString script)
{
    auto made = std::make_shared<CustomBashScript>(std::move(script), false);
    made->m_runsOnThisSystem = false;
    return made;
}

std::shared_ptr<CustomBashScript> CustomBashScript::waitSeconds(const QString& seconds)
{
    // Anchored at both ends because the text goes unquoted into the command: "10" and "0.5" match,
    // while ".5", "5.", "-1" and "1;ls" give null. Being static, the pattern is compiled once.
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!number.match(seconds).hasMatch())
        return nullptr;
    return std::make_shared<CustomBashScript>(QStringLiteral("sleep ") + seconds, false);
}

std::shared_ptr<CustomBashScript> CustomBashScript::open(const QString& path)
{
    // The escaping belongs together with the double quotes in the template: a quote character in
    // the path would otherwise end the argument early.
    return foreign(QStringLiteral("open \"%1\"").arg(StringShellEscaping::shellEscaped(path)));
}

std::shared_ptr<CustomBashScript> CustomBashScript::removeUserLoginItemScript(const QString& name)
{
    return foreign(AppleScriptInBash::build([&](AppleScriptInBash& builder) {
        // The name ends up inside an AppleScript string literal, so it gets AppleScript escaping
        // here, not shell escaping. The delete command below refers to it as `param`, so this line
        // has to come first.
        builder.add(QStringLiteral("set param to \"%1\"").arg(StringShellEscaping::appleScriptEscaped(name)));
        builder.inTry([](AppleScriptInBash& inTry) {
            inTry.tellSystemEvents([](AppleScriptInBash& events) {
                events.add(customBashScriptFragment(customBashScriptDeleteLoginItem));
            });
        });
    }));
}

std::shared_ptr<CustomBashScript> CustomBashScript::openLoginItemsScript()
{
    return foreign(AppleScriptInBash::build([](AppleScriptInBash& builder) {
        builder.inTry([](AppleScriptInBash& inTry) {
            inTry.tellSystemPreferences([](AppleScriptInBash& preferences) {
                preferences.add(customBashScriptFragment(customBashScriptRevealLoginItems));
                preferences.activate();
            });
        });
    }));
}

void CustomBashScript::runBashTaskToSynchronizeDockDefaultsUsingPlistAtPath(
    const QString& path, std::function<void(bool performed)> completion)
{
    customBashScriptRun(foreign(QStringLiteral("defaults import com.apple.dock \"%1\"")
                                    .arg(StringShellEscaping::shellEscaped(path))),
        customBashScriptPerformed(std::move(completion)));
}

void CustomBashScript::runKillAllPreferences()
{
    customBashScriptRun(foreign(QStringLiteral("killall cfprefsd")));
}

void CustomBashScript::changeLoginItemsByCode(
    const QString& code, std::function<void(bool performed)> completion)
{
    // The code is a whole script, not a value placed in a template, so it is taken as it stands,
    // without escaping.
    customBashScriptRun(
        std::make_shared<CustomBashScript>(code, false), customBashScriptPerformed(std::move(completion)));
}

void CustomBashScript::changeLaunchAgentByCode(
    const QString& code, bool usingPrivileges, std::function<void(bool performed)> completion)
{
    // `usingPrivileges` reaches the constructor and goes no further, so true and false lead to the
    // same run as the user.
    customBashScriptRun(std::make_shared<CustomBashScript>(code, usingPrivileges),
        customBashScriptPerformed(std::move(completion)));
}

void CustomBashScript::removeUserLoginItemWithName(
    const QString& name, std::function<void(bool success, std::optional<BashTaskError> error)> completion)
{
    std::function<void(const BashTaskExecutionResult&)> handler;
    if (completion) {
        handler = [completion = std::move(completion)](const BashTaskExecutionResult& result) {
            // Errors win over taskPerformed: a result that holds some reports false even if the
            // task counts as performed. A task that was not performed but left no errors gives
            // false with no error, so callers must not expect one with each failure.
            if (result.errors && !result.errors->isEmpty())
                completion(false, result.errors->first());
            else
                completion(result.taskPerformed, std::nullopt);
        };
    }
    customBashScriptRun(removeUserLoginItemScript(name), std::move(handler));
}

void CustomBashScript::openLoginItemsInSystemPreferencesWithCompletion(std::function<void()> completion)
{
    std::function<void(const BashTaskExecutionResult&)> handler;
    if (completion)
        handler = [completion = std::move(completion)](const BashTaskExecutionResult&) { completion(); };
    customBashScriptRun(openLoginItemsScript(), std::move(handler));
}

void CustomBashScript::preloadPreferencesLoginItemsWithCompletion(const std::function<void()>& completion)
{
    // Called before this function returns, on the caller's own thread, unlike the operations that
    // go through a task.
    if (completion)
        completion();
}
