#pragma once

#include <QString>

// Escaping of paths and names written into generated scripts, so each reaches its command
// as one literal value whatever characters it holds. The path operations that go with them
// are PathText's.
namespace StringShellEscaping {

// Safe between double quotes in a shell script (without the quotes): backslashes doubled,
// then a backslash before each double quote, dollar sign and backquote. Nothing else is
// special between double quotes, line breaks included.
QString shellEscaped(const QString& text);
// One double quote before and one after; no escaping.
QString shellQuoted(const QString& escapedText);
// Safe between double quotes in an AppleScript string literal (without the quotes):
// backslashes doubled, a backslash before each double quote, line feeds and carriage
// returns written as \n and \r, so no raw line break is left to end a here-document.
QString appleScriptEscaped(const QString& text);

} // namespace StringShellEscaping
