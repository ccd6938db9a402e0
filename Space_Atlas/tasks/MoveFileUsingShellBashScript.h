#pragma once

#include "Space_Atlas/tasks/BashScript.h"

#include <QByteArray>

// Copies one item with `cp -a`, as the user; the source stays. It never overwrites, not even a
// name someone creates while it runs: a folder is made with mkdir (which fails on a taken
// name) and filled; anything else is copied into a private folder beside the destination and
// linked into place with `ln`, which never replaces a name. A taken name or a failed copy is
// reported as an error block.
class MoveFileUsingShellBashScript : public BashScript {
public:
    MoveFileUsingShellBashScript(QByteArray fromPath, QByteArray toPath)
        : m_fromPath(std::move(fromPath))
        , m_toPath(std::move(toPath))
    {
    }

    bool requireAdminPrivileges() const override { return false; }
    bool allowBackgroundBuild() const override { return m_allowBackgroundBuild; }
    void setAllowBackgroundBuild(bool value) { m_allowBackgroundBuild = value; }
    QString buildScript() const override;

private:
    QByteArray m_fromPath;
    QByteArray m_toPath;
    bool m_allowBackgroundBuild = true;
};
