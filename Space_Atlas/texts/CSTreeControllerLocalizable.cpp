/*
 * Supplies the wording of two alerts about scanning a folder: one offers to drop a missing
 * favourite, the other reports a scan that ran out of memory. The accessors keep no text of their
 * own and ask one shared table on each call.
 */
#include "Space_Atlas/texts/CSTreeControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable treeControllerTable(TextBundle::Shared::Main, "CSTreeControllerLocalizable");

} // namespace

QString CSTreeControllerLocalizable::cannotScanTheFolderM()
{
    return treeControllerTable.text("CannotScanTheFolderM", "Cannot scan the folder");
}

// The path takes the place of %@, so "/Data/Old" gives: The folder "/Data/Old" does not exist. The
// question on the second line is what the Yes and No titles answer, so reword them together.
QString CSTreeControllerLocalizable::cannotScanTheFolderIForPath(const QString& path)
{
    return treeControllerTable.formatted("CannotScanTheFolderI",
        "The folder \"%@\" does not exist.\nWould you like to remove it from the Favorites list?", { path });
}

QString CSTreeControllerLocalizable::cannotScanTheFolderYesBtn()
{
    return treeControllerTable.text("CannotScanTheFolderYesBtn", "Yes");
}

QString CSTreeControllerLocalizable::cannotScanTheFolderNoBtn()
{
    return treeControllerTable.text("CannotScanTheFolderNoBtn", "No");
}

QString CSTreeControllerLocalizable::folderTooLargeToFinishM()
{
    return treeControllerTable.text("FolderTooLargeToFinishM", "The folder is too large to finish scanning");
}

QString CSTreeControllerLocalizable::folderTooLargeToFinishIForPath(const QString& path)
{
    return treeControllerTable.formatted("FolderTooLargeToFinishI",
        "There is not enough memory to scan all of \"%@\".\nThe scan stopped and shows what it read.",
        { path });
}

QString CSTreeControllerLocalizable::folderTooLargeToFinishOkBtn()
{
    return treeControllerTable.text("FolderTooLargeToFinishOkBtn", "OK");
}
