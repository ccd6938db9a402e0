#pragma once

#include "Space_Atlas/textkit/TextBundle.h"
#include "Space_Atlas/textkit/TextFormatter.h"

#include <QString>

#include <initializer_list>

// The strings table of one text class: a table name in one of the shared bundles.
// Every call looks the key up anew in the bundle's chosen localization and falls back
// to the English text written in the code.
class LocalizedTextTable {
public:
    enum class Arguments {
        // The text is shown through the tag styler: string arguments are escaped so a
        // name like "a<b>x</b>" shows as written. The text itself keeps its tags.
        ForStyler,
        // The text is shown as plain text: arguments go in unchanged.
        Plain,
    };

    constexpr LocalizedTextTable(TextBundle::Shared bundle, const char* name)
        : m_bundle(bundle)
        , m_name(name)
    {
    }

    QString name() const { return QLatin1String(m_name); }

    // `english` is UTF-8 (some values hold U+2026).
    QString text(const char* key, const char* english) const;
    QString formatted(const char* key, const char* english, std::initializer_list<TextArgument> arguments,
        Arguments use = Arguments::ForStyler) const;

private:
    TextBundle::Shared m_bundle;
    const char* m_name;
};
