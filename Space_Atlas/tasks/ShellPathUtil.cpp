/*
 * Makes one shell word from a path, choosing the form by whether its bytes survive conversion to
 * text and back.
 */
#include "Space_Atlas/tasks/ShellPathUtil.h"

#include "Space_Atlas/tasks/StringShellEscaping.h"

QString ShellPathUtil::shelledPath(const QString& path)
{
    return StringShellEscaping::shellQuoted(StringShellEscaping::shellEscaped(path));
}

QString ShellPathUtil::shelledPath(const QByteArray& path)
{
    const QString text = QString::fromUtf8(path);
    // Invalid UTF-8 decodes to replacement characters, so the bytes that come back differ.
    if (text.toUtf8() == path)
        return shelledPath(text);
    QString word = QStringLiteral("$'");
    for (const char c : path) {
        const uchar byte = uchar(c);
        if (byte == '\\' || byte == '\'')
            word += u'\\';
        // Two digits are written even for small values, as in \x0a, so a digit that follows is not
        // read as part of the code.
        if (byte >= 0x20 && byte < 0x7F)
            word += QLatin1Char(c);
        else
            word += QStringLiteral("\\x%1").arg(uint(byte), 2, 16, QLatin1Char('0'));
    }
    return word + u'\'';
}
