/*
 * Checks the reader for .strings files, which hold entries of the form "key" = "value";. Accepted
 * syntax is covered by a table of small inputs, each parsed from bytes and asked for one key.
 * Malformed input must give no table at all, with a message that tells the reason. The last test
 * goes through real files in a temporary folder.
 */
#include "Space_Atlas/textkit/StringsTable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

struct ParsedCase {
    const char* name;
    QByteArray data;
    QString key;
    QString expected;
};

class StringsTableParsing : public ::testing::TestWithParam<ParsedCase> { };

TEST_P(StringsTableParsing, ReadsTheValue)
{
    const ParsedCase& c = GetParam();
    QString error;
    const auto table = StringsTable::parse(c.data, &error);
    // Stops here with the parser's message, because the next line would otherwise read from a
    // table that does not exist.
    ASSERT_TRUE(table) << error.toStdString();
    EXPECT_EQ(table->value(c.key), c.expected);
}

// The first column becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Syntax, StringsTableParsing,
    ::testing::Values(ParsedCase { "plain", R"("Key" = "Value";)", "Key", "Value" },
        ParsedCase { "comments",
            "/* a \"quoted\" = \"x\"; comment */\n// line \"A\" = \"B\";\n\"A\" = \"Real\";", "A", "Real" },
        ParsedCase { "commentBetweenTokens", R"("A" /* c */ = /* c */ "V" /* c */ ;)", "A", "V" },
        ParsedCase { "escapes", R"("K" = "line\nquote\" back\\ tab\t";)", "K", "line\nquote\" back\\ tab\t" },
        ParsedCase { "unicodeEscape", R"("K" = "Settings\U2026";)", "K", QString::fromUtf8("Settings…") },
        ParsedCase { "utf8", "\"K\" = \"Préférences…\";", "K", QString::fromUtf8("Préférences…") },
        ParsedCase { "byteOrderMark", "\xEF\xBB\xBF\"K\" = \"V\";", "K", "V" },
        ParsedCase { "literalLineBreak", "\"K\" = \"one\ntwo\";", "K", "one\ntwo" },
        ParsedCase { "spacesKept", R"("K" = "  a , b  ";)", "K", "  a , b  " },
        ParsedCase { "bareTokens", "Key_1 = value.2;", "Key_1", "value.2" },
        ParsedCase { "shortForm", R"("Only";)", "Only", "Only" },
        ParsedCase { "laterEntryWins", R"("K" = "first"; "K" = "second";)", "K", "second" },
        ParsedCase { "emptyValue", R"("K" = "";)", "K", "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringsTable, MalformedFilesGiveNoTableAndSayWhere)
{
    const struct {
        QByteArray data;
        const char* reason;
    } cases[] = {
        { "\"A\" = \"x\";\n\"B\" = \"never closed;\n", "line 2" },
        { "\"A\" = \"x\"\n\"B\" = \"y\";", "expected ';'" },
        { "\"A\" = \"x\"; /* open comment", "comment not closed" },
        { "\"A\" = ;", "expected a value" },
        { "\"A\" = \"\\U12\";", "four hexadecimal" },
        { "\"A\" = \"\xff\xfe\";", "UTF-8" },
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(StringsTable::parse(c.data, &error)) << c.data.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}

TEST(StringsTable, LoadsFilesAndReportsMissingOnes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("T.strings"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"K\" = \"V\";");
    // Closing writes out the buffered bytes; without it, load could find an empty file.
    file.close();

    // The error argument can be left out, as here.
    const auto table = StringsTable::load(dir.filePath("T.strings"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 1);
    // A key that the file lacks gives no value, and the key is not handed back in its place.
    EXPECT_FALSE(table->value("Other"));

    QString error;
    EXPECT_FALSE(StringsTable::load(dir.filePath("Missing.strings"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
