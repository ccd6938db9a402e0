#include "Space_Atlas/tasks/MoveFileUsingShellBashScript.h"

#include "Space_Atlas/tasks/ShellPathUtil.h"

#include <cerrno>

QString MoveFileUsingShellBashScript::buildScript() const
{
    const QString from = ShellPathUtil::shelledPath(m_fromPath);
    const QString to = ShellPathUtil::shelledPath(m_toPath);
    // "--" keeps a path that starts with "-" from reading as an option.
    return QStringLiteral(
        "if [ -e %2 ] || [ -h %2 ]; then\n"
        "    printf 'VLERROR;1;%3\\n%s\\nVLERROREND\\n' 'The destination already exists.'\n"
        "    exit 1\n"
        "fi\n"
        "cp -a -- %1 %2 || printf 'VLERROR;1;%4\\n%s\\nVLERROREND\\n' 'The item could not be copied.'\n")
        .arg(from, to, QString::number(EEXIST), QString::number(EIO));
}
