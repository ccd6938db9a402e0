#pragma once

#include "Space_Atlas/tasks/RootHelperStarter.h"

#include <QString>

// Starts the root helper through pkexec, which asks for an administrator's password once and
// hands the helper the user's id as PKEXEC_UID. The installed helper is the one the polkit
// policy names; a build that is not installed runs the helper beside the program.
class PkexecRootHelperStarter : public RootHelperStarter {
public:
    void prepare(QProcess& process) override;

    static QString helperPath();
};
