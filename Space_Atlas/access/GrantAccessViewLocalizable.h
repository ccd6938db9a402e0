#pragma once

#include <QString>

// Texts of the Disk Access tab: whether the folders that hold the user's files can be read.
// Arguments are escaped for the tag styler that shows them.
class GrantAccessViewLocalizable {
public:
    GrantAccessViewLocalizable() = delete;

    static QString readableTitleWithAppName(const QString& appName);
    static QString readableDescription();
    static QString unreadableTitle();
    static QString unreadableDescriptionWithAppName(const QString& appName);
    static QString unreadableAdvice();
};
