/*
 * Script texts are compared character by character with the expected here-document for osascript;
 * no script is run. AppleScriptInBash appends lines to a string, either through nested callbacks
 * or through single commands, and CustomBashScript builds its login item scripts in the same form.
 * ASText turns script text into Base64 and back, and refuses input that is not strictly well
 * formed.
 */
#include "Space_Atlas/tasks/AppleScriptInBash.h"
#include "Space_Atlas/tasks/ASText.h"
#include "Space_Atlas/tasks/CustomBashScript.h"

#include <gtest/gtest.h>

namespace {

// What must follow the commands of a try block. It also closes the block. Error 5 with the message
// "busy" would be logged as the three lines VLERROR;1;5, busy and VLERROREND.
const QString errorHandler = QStringLiteral("on error errorMessage number errorNumber\n"
                                            "   log (\"VLERROR;1;\" & errorNumber & \"\n"
                                            "\" & errorMessage & \"\n"
                                            "VLERROREND\")\n"
                                            "end try\n");

TEST(ASText, DecodesOnlyStrictBase64OfUtf8)
{
    EXPECT_EQ(ASText::encode("tell application \"Finder\""), "dGVsbCBhcHBsaWNhdGlvbiAiRmluZGVyIg==");
    EXPECT_EQ(ASText::decode("dGVsbCBhcHBsaWNhdGlvbiAiRmluZGVyIg=="), "tell application \"Finder\"");
    EXPECT_EQ(ASText::decode(ASText::encode("caf\u00e9")), "caf\u00e9");
    // Empty input is valid and gives an empty text, which is different from the missing value of
    // the refusals below.
    EXPECT_EQ(ASText::decode(""), "");
    // Without its line break this input is valid, as the next test shows, so the refusal is due to
    // the break alone.
    EXPECT_FALSE(ASText::decode("dHJ5\n").has_value()) << "line break";
    EXPECT_FALSE(ASText::decode("dH J5").has_value()) << "blank";
    EXPECT_FALSE(ASText::decode("dHJ5-_").has_value()) << "URL alphabet";
    EXPECT_FALSE(ASText::decode("/w==").has_value()) << "not UTF-8";
}

TEST(ASText, ChecksThePlainTextItIsGiven)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(ASText::decode("dHJ5", QStringLiteral("try")), "try");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // When the two disagree the plain text wins, and its correct encoding is printed so that it
    // can be copied into the source.
    testing::internal::CaptureStdout();
    EXPECT_EQ(ASText::decode("dHJ5", QStringLiteral("end try")), "end try");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ZW5kIHRyeQ==\n");
}

TEST(AppleScriptInBash, EmptyBuildIsTwoLines)
{
    // The quotes around the first EOF stop the shell from expanding anything in the lines up to
    // the second.
    EXPECT_EQ(AppleScriptInBash::build([](AppleScriptInBash&) {}), "osascript << 'EOF'\nEOF\n");
}

TEST(AppleScriptInBash, NestedAndStepwiseFormsGiveTheSameText)
{
    // A block's closing lines are written when its callback returns, so "end tell" comes before
    // the error handler and EOF comes last.
    const QString nested = AppleScriptInBash::build([](AppleScriptInBash& builder) {
        builder.inTry([](AppleScriptInBash& inTry) {
            inTry.tellFinder([](AppleScriptInBash& finder) {
                finder.add("empty trash");
                finder.activate();
            });
        });
    });
    EXPECT_EQ(nested,
        "osascript << 'EOF'\ntry\ntell application \"Finder\"\nempty trash\nactivate\nend tell\n"
            + errorHandler + "EOF\n");

    QString stepwise;
    // The builder writes into the caller's string and keeps no text of its own, so that string
    // must outlive it.
    AppleScriptInBash builder(stepwise);
    using Command = AppleScriptInBash::Command;
    // With single commands the caller has to keep the order: catchErrors closes what beginTry
    // opened, and finish writes the delimiter.
    Command::begin(builder);
    Command::beginTry(builder);
    Command::tellFinder(builder);
    Command::add(builder, "empty trash");
    builder.activate();
    Command::endTell(builder);
    Command::catchErrors(builder);
    Command::finish(builder);
    EXPECT_EQ(stepwise, nested);
    EXPECT_EQ(&builder.str(), &stepwise);

    // A tell block outside inTry gets no error handler.
    EXPECT_EQ(AppleScriptInBash::build([](AppleScriptInBash& b) { b.tellNotes([](AppleScriptInBash&) {}); }),
        "osascript << 'EOF'\ntell application \"Notes\"\nend tell\nEOF\n");
    EXPECT_EQ(
        AppleScriptInBash::build([](AppleScriptInBash& b) { b.tellSystemEvents([](AppleScriptInBash&) {}); }),
        "osascript << 'EOF'\ntell application \"System Events\"\nend tell\nEOF\n");
}

// The name arrives as one AppleScript string: no raw line break, so no line of the
// here-document can equal its delimiter.
TEST(CustomBashScript, LoginItemTextsAreGolden)
{
    const QString hostile = QStringLiteral("a \"b\" \\\nEOF\n$(x)");
    EXPECT_EQ(CustomBashScript::removeUserLoginItemScript(hostile)->buildScript(),
        "osascript << 'EOF'\n"
        "set param to \"a \\\"b\\\" \\\\\\nEOF\\n$(x)\"\n"
        "try\n"
        "tell application \"System Events\"\n"
        "delete login item param\n"
        "end tell\n"
            + errorHandler + "EOF\n");
    // Counts whole lines equal to EOF, so the one found is the delimiter and the EOF inside the
    // name does not count.
    const QStringList lines = CustomBashScript::removeUserLoginItemScript(hostile)->buildScript().split('\n');
    EXPECT_EQ(lines.count("EOF"), 1);

    EXPECT_EQ(CustomBashScript::openLoginItemsScript()->buildScript(),
        "osascript << 'EOF'\n"
        "try\n"
        "tell application \"System Preferences\"\n"
        "   reveal anchor \"startupItemsPref\" of pane id \"com.apple.preferences.users\"\n"
        "activate\n"
        "end tell\n"
            + errorHandler + "EOF\n");
}

} // namespace
