#include "Space_Atlas/tasks/MoveFileUsingShellBashScript.h"

#include "Space_Atlas/tasks/ShellPathUtil.h"
#include "platform/LocalPath.h"

#include <cerrno>

QString MoveFileUsingShellBashScript::buildScript() const
{
    const QString from = ShellPathUtil::shelledPath(m_fromPath);
    const QString to = ShellPathUtil::shelledPath(m_toPath);
    const QString folder = ShellPathUtil::shelledPath(LocalPath::folderOf(m_toPath));
    // "--" keeps a path that starts with "-" from reading as an option. The checks before the
    // copy only give the clearer message; mkdir and ln are what keep a taken name untouched.
    return QStringLiteral(
        "taken() { printf 'VLERROR;1;%3\\n%s\\nVLERROREND\\n' 'The destination already exists.'; exit 1; }\n"
        "failed() { printf 'VLERROR;1;%4\\n%s\\nVLERROREND\\n' 'The item could not be copied.'; exit 1; }\n"
        "if [ -e %2 ] || [ -h %2 ]; then taken; fi\n"
        "if [ -d %1 ] && [ ! -h %1 ]; then\n"
        "    mkdir -- %2 || { if [ -e %2 ] || [ -h %2 ]; then taken; fi; failed; }\n"
        "    cp -a -- %1/. %2 || failed\n"
        "else\n"
        "    staging=$(mktemp -d -- %5/.copy-XXXXXXXX) || failed\n"
        "    trap 'rm -rf -- \"$staging\"' EXIT\n"
        "    cp -a -- %1 \"$staging/item\" || failed\n"
        "    ln -P -- \"$staging/item\" %2 || { if [ -e %2 ] || [ -h %2 ]; then taken; fi; failed; }\n"
        "fi\n")
        .arg(from, to, QString::number(EEXIST), QString::number(EIO), folder);
}
