/*
 * Gives tasks their texts through one lookup shared by the whole process, or in English while none
 * is installed.
 */
#include "Space_Atlas/tasks/TaskTexts.h"

#include <mutex>

namespace {

std::mutex taskTextsLock;
TaskTexts::Lookup taskTextsLookup;

QString englishTaskText(const char* english, const QStringList& arguments)
{
    const QString format = QString::fromUtf8(english);
    QString text;
    qsizetype next = 0;
    for (qsizetype at = 0; at < format.size(); ++at) {
        // Only the format is scanned, so a "%@" inside an argument stays as text; a "%@" with no
        // argument left is kept too.
        if (format.mid(at, 2) == QLatin1String("%@") && next < arguments.size()) {
            text += arguments[next++];
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}

} // namespace

void TaskTexts::installLookup(Lookup lookup)
{
    std::lock_guard lock(taskTextsLock);
    taskTextsLookup = std::move(lookup);
}

QString TaskTexts::text(const char* table, const char* key, const char* english, const QStringList& arguments)
{
    // The lookup is copied under the lock and called outside it, so it may itself call text()
    // without deadlock, and installing another does not destroy the one in use.
    Lookup lookup;
    {
        std::lock_guard lock(taskTextsLock);
        lookup = taskTextsLookup;
    }
    return lookup ? lookup(table, key, english, arguments) : englishTaskText(english, arguments);
}
