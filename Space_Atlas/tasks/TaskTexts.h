#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The localized texts that tasks hand to their callers. The text engine lives in a layer above
// the tasks, so the application installs its lookup at start; until then (the data-pack tool,
// the tasks' own tests) a text is its English form, each "%@" filled with the next argument.
class TaskTexts {
public:
    // The value of `key` in the strings table `table`, else `english`, with the arguments
    // inserted as plain text.
    using Lookup = std::function<QString(
        const char* table, const char* key, const char* english, const QStringList& arguments)>;

    TaskTexts() = delete;

    static void installLookup(Lookup lookup);
    static QString text(
        const char* table, const char* key, const char* english, const QStringList& arguments = {});
};
