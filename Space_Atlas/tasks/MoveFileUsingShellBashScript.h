#pragma once

#include "Space_Atlas/tasks/BashScript.h"

// Copies one item with `cp -a`, as the user; the source stays. It never overwrites: an item
// already at the destination, or a failed copy, is reported as an error block.
class MoveFileUsingShellBashScript : public BashScript {
public:
    MoveFileUsingShellBashScript(QString fromPath, QString toPath)
        : m_fromPath(std::move(fromPath))
        , m_toPath(std::move(toPath))
    {
    }

    bool requireAdminPrivileges() const override { return false; }
    bool allowBackgroundBuild() const override { return m_allowBackgroundBuild; }
    void setAllowBackgroundBuild(bool value) { m_allowBackgroundBuild = value; }
    QString buildScript() const override;

private:
    QString m_fromPath;
    QString m_toPath;
    bool m_allowBackgroundBuild = true;
};
