#include "Space_Atlas/texts/CSTreeControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "CSTreeControllerLocalizable");

} // namespace

QString CSTreeControllerLocalizable::cannotScanTheFolderM()
{
    return table.text("CannotScanTheFolderM", "Cannot scan the folder");
}

QString CSTreeControllerLocalizable::cannotScanTheFolderIForPath(const QString& path)
{
    return table.formatted("CannotScanTheFolderI",
        "The folder \"%@\" does not exist.\nWould you like to remove it from the Favorites list?", { path });
}

QString CSTreeControllerLocalizable::cannotScanTheFolderYesBtn()
{
    return table.text("CannotScanTheFolderYesBtn", "Yes");
}

QString CSTreeControllerLocalizable::cannotScanTheFolderNoBtn()
{
    return table.text("CannotScanTheFolderNoBtn", "No");
}

QString CSTreeControllerLocalizable::folderTooLargeToFinishM()
{
    return table.text("FolderTooLargeToFinishM", "The folder is too large to finish scanning");
}

QString CSTreeControllerLocalizable::folderTooLargeToFinishIForPath(const QString& path)
{
    return table.formatted("FolderTooLargeToFinishI",
        "There is not enough memory to scan all of \"%@\".\nThe scan stopped and shows what it read.",
        { path });
}

QString CSTreeControllerLocalizable::folderTooLargeToFinishOkBtn()
{
    return table.text("FolderTooLargeToFinishOkBtn", "OK");
}
