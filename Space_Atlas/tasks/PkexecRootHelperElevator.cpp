/*
 * Sets up a process to run the root helper through pkexec, taking the installed helper if it is
 * executable and otherwise the one beside the application.
 */
#include "Space_Atlas/tasks/PkexecRootHelperElevator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

void PkexecRootHelperElevator::prepare(QProcess& process)
{
    process.setProgram(QStringLiteral("pkexec"));
    process.setArguments({ helperPath() });
}

QString PkexecRootHelperElevator::helperPath()
{
    const QString installed = QStringLiteral(SPACE_ATLAS_ROOT_HELPER_INSTALLED);
    if (QFileInfo(installed).isExecutable())
        return installed;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/space-atlas-root-helper");
}
