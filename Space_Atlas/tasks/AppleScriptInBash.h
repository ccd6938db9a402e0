#pragma once

#include <QString>

#include <functional>

// Builds the shell text that hands an AppleScript to `osascript` in a here-document with a
// quoted delimiter, so the shell expands nothing in it. Errors inside a try block are logged
// to the error output as error blocks:
//   osascript << 'EOF'
//   try
//   tell application "..."
//   <commands>
//   end tell
//   on error errorMessage number errorNumber
//      log ("VLERROR;1;" & errorNumber & "
//   " & errorMessage & "
//   VLERROREND")
//   end try
//   EOF
// Names and paths in commands must be escaped with StringShellEscaping::appleScriptEscaped.
// There is no osascript on this system: such scripts are built and kept as texts only.
class AppleScriptInBash {
public:
    using Body = std::function<void(AppleScriptInBash&)>;

    // Appends to `str`, which must outlive the builder.
    explicit AppleScriptInBash(QString& str)
        : m_str(str)
    {
    }

    const QString& str() const { return m_str; }

    void inTry(const Body& body);
    void tellFinder(const Body& body);
    void tellSystemPreferences(const Body& body);
    void tellSystemEvents(const Body& body);
    void tellNotes(const Body& body);
    void activate();
    // The line and one line feed.
    void add(const QString& line);

    // The start line, what `body` adds, the end line.
    static QString build(const Body& body);

    // Single steps, for a block opened and closed in different places.
    struct Command {
        static void begin(AppleScriptInBash& builder);
        static void beginTry(AppleScriptInBash& builder);
        static void tellFinder(AppleScriptInBash& builder);
        static void tellSystemPreferences(AppleScriptInBash& builder);
        static void tellSystemEvents(AppleScriptInBash& builder);
        static void tellNotes(AppleScriptInBash& builder);
        static void add(AppleScriptInBash& builder, const QString& line);
        static void endTell(AppleScriptInBash& builder);
        static void catchErrors(AppleScriptInBash& builder);
        static void finish(AppleScriptInBash& builder);
    };

private:
    // Decodes a stored fragment; one that cannot be decoded leaves an empty line.
    void addFragment(const char* base64);
    void tell(const char* base64Line, const Body& body);

    QString& m_str;
};
