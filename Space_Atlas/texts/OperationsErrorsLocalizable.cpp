/*
 * Builds the texts for a copied or moved file that is missing or was given a new name. Each method
 * hands a fixed key and its English text to one shared table. Copy and move have parallel methods
 * with separate keys, so rewording one leaves the other as it was.
 */
#include "Space_Atlas/texts/OperationsErrorsLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// Being constexpr, the table is ready before any run-time initialisation starts.
constexpr LocalizedTextTable operationsErrorsTable(TextBundle::Shared::Main, "OperationsErrorsLocalizable");

} // namespace

QString OperationsErrorsLocalizable::cannotCopyFileNotExist()
{
    return operationsErrorsTable.text(
        "CannotCopyFileNotExist", "Cannot copy the selected file because it doesn't exist");
}

QString OperationsErrorsLocalizable::cannotMoveFileNotExist()
{
    return operationsErrorsTable.text(
        "CannotMoveFileNotExist", "Cannot move the selected file because it doesn't exist");
}

QString OperationsErrorsLocalizable::copiedFileWasRenamedWarningTitle()
{
    return operationsErrorsTable.text("CopiedFileWasRenamedWarningTitle", "The copied file was renamed");
}

// The list order fills the placeholders: "a.txt" and "b.txt" give a text that names "a.txt" first
// and "b.txt" as the new name. Both parameters are strings, so the compiler accepts them swapped.
QString OperationsErrorsLocalizable::copiedFileRenamedWarningDescriptionWithOriginalName(
    const QString& originalName, const QString& resultName)
{
    return operationsErrorsTable.formatted("CopiedFileRenamedWarningDescription",
        "The item \"%@\" have already exists in the chosen folder.\nThe processed file was copied with the "
        "new name \"%@\".",
        { originalName, resultName });
}

QString OperationsErrorsLocalizable::movedFileWasRenamedWarningTitle()
{
    return operationsErrorsTable.text("MovedFileWasRenamedWarningTitle", "The moved file was renamed");
}

QString OperationsErrorsLocalizable::movedFileRenamedWarningDescriptionWithOriginalName(
    const QString& originalName, const QString& resultName)
{
    return operationsErrorsTable.formatted("MovedFileRenamedWarningDescription",
        "The item \"%@\" have already exists in the chosen folder.\nThe processed file was moved with the "
        "new name \"%@\".",
        { originalName, resultName });
}
