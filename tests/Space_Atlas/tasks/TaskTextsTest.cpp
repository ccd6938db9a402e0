#include "Space_Atlas/tasks/TaskTexts.h"

#include <gtest/gtest.h>

namespace {

struct TaskTextsLookupReset {
    ~TaskTextsLookupReset() { TaskTexts::installLookup(nullptr); }
};

} // namespace

// Without the application's lookup a text is its English form, each %@ taking the next argument;
// a placeholder without an argument stays, and an argument is never read as a placeholder.
TEST(TaskTextsTest, EnglishFormFillsArgumentsInOrder)
{
    EXPECT_EQ(TaskTexts::text("T", "K", "Plain."), "Plain.");
    EXPECT_EQ(TaskTexts::text("T", "K", "%@ wants %@.", { "A", "%@" }), "A wants %@.");
    EXPECT_EQ(TaskTexts::text("T", "K", "%@ and %@", { "one" }), "one and %@");
}

TEST(TaskTextsTest, InstalledLookupAnswersWithTableKeyAndArguments)
{
    TaskTextsLookupReset reset;
    TaskTexts::installLookup([](const char* table, const char* key, const char* english, const QStringList& arguments) {
        return QStringList { table, key, english, arguments.join(',') }.join('|');
    });
    EXPECT_EQ(TaskTexts::text("Table", "Key", "E %@", { "a", "b" }), "Table|Key|E %@|a,b");
}
