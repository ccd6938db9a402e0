/*
 * Writes two chflags commands over the same list of quoted paths, noschg first and then nouchg.
 */
#include "Space_Atlas/tasks/UnlockSystemLockedFilesScript.h"

#include "Space_Atlas/tasks/StringShellEscaping.h"

QString UnlockSystemLockedFilesScript::buildScript() const
{
    QString list;
    for (const QString& path : m_paths)
        list += u'"' + StringShellEscaping::shellEscaped(path) + QStringLiteral("\" ");
    return QStringLiteral("sudo chflags noschg ") + list + QStringLiteral("\nsudo chflags nouchg ") + list;
}
