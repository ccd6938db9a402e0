#include "Space_Atlas/texts/OperationsErrorsLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "OperationsErrorsLocalizable");

} // namespace

QString OperationsErrorsLocalizable::cannotCopyFileNotExist()
{
    return table.text("CannotCopyFileNotExist", "Cannot copy the selected file because it doesn't exist");
}

QString OperationsErrorsLocalizable::cannotMoveFileNotExist()
{
    return table.text("CannotMoveFileNotExist", "Cannot move the selected file because it doesn't exist");
}

QString OperationsErrorsLocalizable::copiedFileWasRenamedWarningTitle()
{
    return table.text("CopiedFileWasRenamedWarningTitle", "The copied file was renamed");
}

QString OperationsErrorsLocalizable::copiedFileRenamedWarningDescriptionWithOriginalName(
    const QString& originalName, const QString& resultName)
{
    return table.formatted("CopiedFileRenamedWarningDescription",
        "The item \"%@\" have already exists in the chosen folder.\nThe processed file was copied with the "
        "new name \"%@\".",
        { originalName, resultName });
}

QString OperationsErrorsLocalizable::movedFileWasRenamedWarningTitle()
{
    return table.text("MovedFileWasRenamedWarningTitle", "The moved file was renamed");
}

QString OperationsErrorsLocalizable::movedFileRenamedWarningDescriptionWithOriginalName(
    const QString& originalName, const QString& resultName)
{
    return table.formatted("MovedFileRenamedWarningDescription",
        "The item \"%@\" have already exists in the chosen folder.\nThe processed file was moved with the "
        "new name \"%@\".",
        { originalName, resultName });
}
