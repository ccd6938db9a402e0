#pragma once

#include <QString>

// Error and warning texts that the copy and move performers attach to an item's result.
// String arguments are escaped for the tag styler (the texts are shown through it).
class OperationsErrorsLocalizable {
public:
    OperationsErrorsLocalizable() = delete;

    static QString cannotCopyFileNotExist();
    static QString cannotMoveFileNotExist();
    static QString copiedFileWasRenamedWarningTitle();
    static QString copiedFileRenamedWarningDescriptionWithOriginalName(
        const QString& originalName, const QString& resultName);
    static QString movedFileWasRenamedWarningTitle();
    static QString movedFileRenamedWarningDescriptionWithOriginalName(
        const QString& originalName, const QString& resultName);
};
