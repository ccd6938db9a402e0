/*
 * Writes an AppleScript, line by line, into a string that a shell can run. build() frames the text
 * with the start and end lines, and the body it is given adds the rest through the same builder.
 * The block methods write an opening line, run their body and write the closing line, so nested
 * calls give nested blocks. The Command steps write the same lines singly; no state records open
 * blocks, so their caller must pair them.
 */
#include "Space_Atlas/tasks/AppleScriptInBash.h"

#include "Space_Atlas/tasks/ASText.h"

namespace {

// The fixed fragments, as standard Base64 of their text.
constexpr const char* appleScriptInBashStart = "b3Nhc2NyaXB0IDw8ICdFT0Yn"; // osascript << 'EOF'
// Has to match the delimiter in the start line and stand alone on its line. For the same reason no
// line of a body may consist of this word alone.
constexpr const char* appleScriptInBashEnd = "RU9G"; // EOF
constexpr const char* appleScriptInBashTry = "dHJ5";
constexpr const char* appleScriptInBashOnError = "b24gZXJyb3IgZXJyb3JNZXNzYWdlIG51bWJlciBlcnJvck51bWJlcg==";
// Three physical lines: the log command whose strings hold the line feeds of the error block.
constexpr const char* appleScriptInBashLogError
    = "ICAgbG9nICgiVkxFUlJPUjsxOyIgJiBlcnJvck51bWJlciAmICIKIiAmIGVycm9yTWVzc2FnZSAmICIKVkxFUlJPUkVORCIp";
constexpr const char* appleScriptInBashEndTry = "ZW5kIHRyeQ==";
constexpr const char* appleScriptInBashTellFinder = "dGVsbCBhcHBsaWNhdGlvbiAiRmluZGVyIg==";
constexpr const char* appleScriptInBashTellSystemPreferences
    = "dGVsbCBhcHBsaWNhdGlvbiAiU3lzdGVtIFByZWZlcmVuY2VzIg==";
constexpr const char* appleScriptInBashTellSystemEvents = "dGVsbCBhcHBsaWNhdGlvbiAiU3lzdGVtIEV2ZW50cyI=";
constexpr const char* appleScriptInBashEndTell = "ZW5kIHRlbGw=";
constexpr const char* appleScriptInBashActivate = "YWN0aXZhdGU=";

} // namespace

void AppleScriptInBash::addFragment(const char* base64)
{
    // No plain text is passed, so decode() compares and prints nothing.
    add(ASText::decode(QString::fromLatin1(base64)).value_or(QString()));
}

// The body must hold a function: calling an empty std::function throws. If the body throws, the
// closing line is not written.
void AppleScriptInBash::tell(const char* base64Line, const Body& body)
{
    addFragment(base64Line);
    body(*this);
    addFragment(appleScriptInBashEndTell);
}

void AppleScriptInBash::inTry(const Body& body)
{
    Command::beginTry(*this);
    body(*this);
    Command::catchErrors(*this);
}

void AppleScriptInBash::tellFinder(const Body& body)
{
    tell(appleScriptInBashTellFinder, body);
}

void AppleScriptInBash::tellSystemPreferences(const Body& body)
{
    tell(appleScriptInBashTellSystemPreferences, body);
}

void AppleScriptInBash::tellSystemEvents(const Body& body)
{
    tell(appleScriptInBashTellSystemEvents, body);
}

// Its opening line is plain text, not a stored fragment, so it cannot go through tell() and uses
// the Command steps.
void AppleScriptInBash::tellNotes(const Body& body)
{
    Command::tellNotes(*this);
    body(*this);
    Command::endTell(*this);
}

void AppleScriptInBash::activate()
{
    addFragment(appleScriptInBashActivate);
}

void AppleScriptInBash::add(const QString& line)
{
    // The text goes in unchanged, so line feeds inside it make further lines, as in the fragment
    // that logs errors.
    m_str += line;
    m_str += u'\n';
}

QString AppleScriptInBash::build(const Body& body)
{
    QString text;
    // The builder keeps a reference to the text, so a body must not hold on to the builder after
    // it returns. An empty body gives just the start line and the end line.
    AppleScriptInBash builder(text);
    Command::begin(builder);
    body(builder);
    Command::finish(builder);
    return text;
}

void AppleScriptInBash::Command::begin(AppleScriptInBash& builder)
{
    builder.addFragment(appleScriptInBashStart);
}

// Opens a block that catchErrors() has to close.
void AppleScriptInBash::Command::beginTry(AppleScriptInBash& builder)
{
    builder.addFragment(appleScriptInBashTry);
}

// Writes the opening line only; endTell() must follow after the commands, as for the other tell
// steps.
void AppleScriptInBash::Command::tellFinder(AppleScriptInBash& builder)
{
    builder.addFragment(appleScriptInBashTellFinder);
}

void AppleScriptInBash::Command::tellSystemPreferences(AppleScriptInBash& builder)
{
    builder.addFragment(appleScriptInBashTellSystemPreferences);
}

void AppleScriptInBash::Command::tellSystemEvents(AppleScriptInBash& builder)
{
    builder.addFragment(appleScriptInBashTellSystemEvents);
}

void AppleScriptInBash::Command::tellNotes(AppleScriptInBash& builder)
{
    builder.add(QStringLiteral("tell application \"Notes\""));
}

void AppleScriptInBash::Command::add(AppleScriptInBash& builder, const QString& line)
{
    builder.add(line);
}

void AppleScriptInBash::Command::endTell(AppleScriptInBash& builder)
{
    builder.addFragment(appleScriptInBashEndTell);
}

// Closes a try block: the handler's opening line, the log command, then the end of the block.
// Commands added between beginTry() and this call are the ones covered.
void AppleScriptInBash::Command::catchErrors(AppleScriptInBash& builder)
{
    builder.addFragment(appleScriptInBashOnError);
    builder.addFragment(appleScriptInBashLogError);
    builder.addFragment(appleScriptInBashEndTry);
}

// Comes last: the shell would read lines added after it as its own commands, not as part of the
// script.
void AppleScriptInBash::Command::finish(AppleScriptInBash& builder)
{
    builder.addFragment(appleScriptInBashEnd);
}
