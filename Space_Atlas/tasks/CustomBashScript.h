#pragma once

#include "Space_Atlas/tasks/BashScript.h"
#include "Space_Atlas/tasks/BashTaskError.h"

#include <functional>
#include <memory>
#include <optional>

// A ready shell text from the caller. Caller text never runs with administrator rights: it runs
// as the user, whatever the caller asks for. The class operations make scripts for system
// chores; those that drive the other system's tools (the Dock's and preferences' defaults, login
// items through System Events, `open`) are kept as texts and end as "not supported" when run.
class CustomBashScript : public BashScript {
public:
    // `requireAdminPrivileges` is not honoured: see above.
    CustomBashScript(QString script, bool requireAdminPrivileges);

    bool requireAdminPrivileges() const override { return false; }
    bool allowBackgroundBuild() const override { return true; }
    QString buildScript() const override { return m_script; }
    bool runsOnThisSystem() const override { return m_runsOnThisSystem; }

    // "sleep SECONDS"; not run. Null unless `seconds` is a plain decimal number.
    static std::shared_ptr<CustomBashScript> waitSeconds(const QString& seconds);
    // open "PATH"; not run.
    static std::shared_ptr<CustomBashScript> open(const QString& path);
    // The text that removes a login item by name.
    static std::shared_ptr<CustomBashScript> removeUserLoginItemScript(const QString& name);
    // The text that shows the Login Items pane.
    static std::shared_ptr<CustomBashScript> openLoginItemsScript();

    // These run their script at once; callbacks come on the main thread.
    static void runBashTaskToSynchronizeDockDefaultsUsingPlistAtPath(
        const QString& path, std::function<void(bool performed)> completion);
    static void runKillAllPreferences();
    static void changeLoginItemsByCode(const QString& code, std::function<void(bool performed)> completion);
    static void changeLaunchAgentByCode(
        const QString& code, bool usingPrivileges, std::function<void(bool performed)> completion);
    // The callback gets false and the first error when the result holds errors, else whether
    // the task was performed.
    static void removeUserLoginItemWithName(const QString& name,
        std::function<void(bool success, std::optional<BashTaskError> error)> completion);
    // The callback runs when the task has ended, whatever the outcome.
    static void openLoginItemsInSystemPreferencesWithCompletion(std::function<void()> completion);
    // Login items need no preloading here: the callback runs at once and nothing is run.
    static void preloadPreferencesLoginItemsWithCompletion(const std::function<void()>& completion);

private:
    // A text of the other system's tools.
    static std::shared_ptr<CustomBashScript> foreign(QString script);

    QString m_script;
    bool m_runsOnThisSystem = true;
};
