/*
 * Builds one open command per argument, escaping each for the double quotes around it; no
 * arguments give an empty text.
 */
#include "Space_Atlas/tasks/LaunchAppBashScript.h"

#include "Space_Atlas/tasks/StringShellEscaping.h"

QString LaunchAppBashScript::buildScript() const
{
    const QString command
        = m_argumentTypes == ArgumentsType::Names ? QStringLiteral("open -a \"") : QStringLiteral("open \"");
    QString text;
    for (const QString& argument : m_arguments)
        text += command + StringShellEscaping::shellEscaped(argument) + QStringLiteral("\"\n");
    return text;
}
