/*
 * Supplies a script that does nothing when a shell runs it, with both flags set at construction
 * and changeable afterwards.
 */
#pragma once

#include "Space_Atlas/tasks/BashScript.h"

// A script of one comment line, with the flags the caller gives.
class EmptyBashScript : public BashScript {
public:
    EmptyBashScript(bool requireAdminPrivileges, bool allowBackgroundBuild)
        : m_requireAdminPrivileges(requireAdminPrivileges)
        , m_allowBackgroundBuild(allowBackgroundBuild)
    {
    }

    bool requireAdminPrivileges() const override { return m_requireAdminPrivileges; }
    void setRequireAdminPrivileges(bool value) { m_requireAdminPrivileges = value; }
    bool allowBackgroundBuild() const override { return m_allowBackgroundBuild; }
    void setAllowBackgroundBuild(bool value) { m_allowBackgroundBuild = value; }
    // A shell skips the comment line, so the text is not empty yet runs no command, whatever the
    // flags are.
    QString buildScript() const override { return QStringLiteral("# empty script :)"); }

private:
    bool m_requireAdminPrivileges;
    bool m_allowBackgroundBuild;
};
