/*
 * Sets up a process to run pkexec with one argument, the helper path fixed at build time.
 */
#include "Space_Atlas/tasks/PkexecRootHelperStarter.h"

#include <QProcess>

void PkexecRootHelperStarter::prepare(QProcess& process)
{
    process.setProgram(QStringLiteral("pkexec"));
    process.setArguments({ helperPath() });
}

QString PkexecRootHelperStarter::helperPath()
{
    return QStringLiteral(SPACE_ATLAS_ROOT_HELPER_INSTALLED);
}
