#pragma once

#include "Space_Atlas/tasks/BashScript.h"

#include <QStringList>

// Opens documents by path or applications by name with the other system's `open`. Kept as a
// text: this system's `open` is a different program, so running it ends as "not supported".
class LaunchAppBashScript : public BashScript {
public:
    enum class ArgumentsType { Paths = 0, Names = 1 };

    LaunchAppBashScript(QStringList arguments, ArgumentsType argumentTypes)
        : m_arguments(std::move(arguments))
        , m_argumentTypes(argumentTypes)
    {
    }

    bool requireAdminPrivileges() const override { return false; }
    bool allowBackgroundBuild() const override { return true; }
    // One line per argument: open "PATH" or open -a "NAME".
    QString buildScript() const override;
    bool runsOnThisSystem() const override { return false; }

private:
    QStringList m_arguments;
    ArgumentsType m_argumentTypes;
};
