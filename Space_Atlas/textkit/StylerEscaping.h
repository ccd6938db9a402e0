#pragma once

#include <QString>

// Names (files, folders, the application) that go into texts shown through the tag
// styler must show as written, never as tags: "&" becomes "&amp;" first, then "<"
// becomes "&lt;", the same rule as the styler's own prepareString, so the styler turns
// them back into "&" and "<".
namespace StylerEscaping {

QString escapedArgument(const QString& argument);

} // namespace StylerEscaping
