#include "Space_Atlas/tasks/ShellPathUtil.h"

#include "Space_Atlas/tasks/StringShellEscaping.h"

QString ShellPathUtil::shelledPath(const QString& path)
{
    return StringShellEscaping::shellQuoted(StringShellEscaping::shellEscaped(path));
}
