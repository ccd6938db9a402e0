#pragma once

#include "Space_Atlas/tasks/RootHelperStarter.h"

#include <QString>

// Starts the root helper through pkexec, which asks for an administrator's password once and
// hands the helper the user's id as PKEXEC_UID. It is always the installed helper, the one the
// polkit policy's exec.path names, so the prompt names our action; a root-owned file outside the
// user's reach, unlike one in a build folder. scripts/run installs it with its policy.
class PkexecRootHelperStarter : public RootHelperStarter {
public:
    void prepare(QProcess& process) override;

    static QString helperPath();
};
