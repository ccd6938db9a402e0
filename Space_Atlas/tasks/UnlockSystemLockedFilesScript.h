#pragma once

#include "Space_Atlas/tasks/BashScript.h"

#include <QStringList>

// Clears the other system's immutable flags with `chflags`. Kept as a text: this system has no
// chflags, and running it ends as "not supported". It never asks for administrator rights.
class UnlockSystemLockedFilesScript : public BashScript {
public:
    explicit UnlockSystemLockedFilesScript(QStringList paths)
        : m_paths(std::move(paths))
    {
    }

    bool requireAdminPrivileges() const override { return false; }
    bool allowBackgroundBuild() const override { return true; }
    QString buildScript() const override;
    bool runsOnThisSystem() const override { return false; }

private:
    QStringList m_paths;
};
