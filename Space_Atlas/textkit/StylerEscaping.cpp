/*
 * Works on a copy, ampersand first: "a<b&c" comes out as "a&lt;b&amp;c" with the argument
 * untouched.
 */
#include "Space_Atlas/textkit/StylerEscaping.h"

namespace StylerEscaping {

QString escapedArgument(const QString& argument)
{
    QString escaped = argument;
    escaped.replace(u'&', QLatin1String("&amp;"));
    escaped.replace(u'<', QLatin1String("&lt;"));
    return escaped;
}

} // namespace StylerEscaping
