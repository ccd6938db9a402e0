#include "Space_Atlas/tasks/PkexecRootHelperStarter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

void PkexecRootHelperStarter::prepare(QProcess& process)
{
    process.setProgram(QStringLiteral("pkexec"));
    process.setArguments({ helperPath() });
}

QString PkexecRootHelperStarter::helperPath()
{
    const QString installed = QStringLiteral(SPACE_ATLAS_ROOT_HELPER_INSTALLED);
    if (QFileInfo(installed).isExecutable())
        return installed;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/space-atlas-root-helper");
}
