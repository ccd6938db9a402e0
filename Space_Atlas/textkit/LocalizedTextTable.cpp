/*
 * Fetches a text from its bundle and fills in arguments, escaped first when the text goes through
 * the tag styler.
 */
#include "Space_Atlas/textkit/LocalizedTextTable.h"

#include "Space_Atlas/textkit/StylerEscaping.h"

#include <vector>

QString LocalizedTextTable::text(const char* key, const char* english) const
{
    return TextBundle::shared(m_bundle)->localizedString(
        QLatin1String(key), QString::fromUtf8(english), name());
}

QString LocalizedTextTable::formatted(
    const char* key, const char* english, std::initializer_list<TextArgument> arguments, Arguments use) const
{
    std::vector<TextArgument> values(arguments);
    if (use == Arguments::ForStyler) {
        // Escaping comes before formatting so that only arguments are changed and tags in the text
        // survive. Arguments that are not strings stay as they are.
        for (TextArgument& value : values) {
            if (const QString* argument = value.text())
                value = TextArgument(StylerEscaping::escapedArgument(*argument));
        }
    }
    return TextFormatter::format(text(key, english), values);
}
