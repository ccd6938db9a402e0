/*
 * Escapes text for double quotes in shell and AppleScript, leaving the surrounding quotes to
 * shellQuoted() or the caller.
 */
#include "Space_Atlas/tasks/StringShellEscaping.h"

namespace StringShellEscaping {

QString shellEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        // One pass over the input means added backslashes are not escaped again: a$b becomes a\$b.
        if (c == u'\\' || c == u'"' || c == u'$' || c == u'`')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QString shellQuoted(const QString& escapedText)
{
    return u'"' + escapedText + u'"';
}

QString appleScriptEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\n')
            escaped += QLatin1String("\\n");
        else if (c == u'\r')
            escaped += QLatin1String("\\r");
        else {
            // Dollar signs and backquotes pass unchanged, so this result does not suit a
            // double-quoted shell word.
            if (c == u'\\' || c == u'"')
                escaped += u'\\';
            escaped += c;
        }
    }
    return escaped;
}

} // namespace StringShellEscaping
