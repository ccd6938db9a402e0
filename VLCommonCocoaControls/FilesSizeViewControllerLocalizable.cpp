/*
 * Supplies the selection footer's words from one table, passing a key and an English text for each
 * and the count where a figure is involved.
 */
#include "VLCommonCocoaControls/FilesSizeViewControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable filesSizeTable(
    TextBundle::Shared::CommonControlsPackage, "FilesSizeViewControllerLocalizable");

} // namespace

QString FilesSizeViewControllerLocalizable::selectedLabel()
{
    return filesSizeTable.text("SelectedLabel", "selected");
}

QString FilesSizeViewControllerLocalizable::fileLabel()
{
    return filesSizeTable.text("FileLabel", "File");
}

// Only a count of exactly 1 picks the singular English text, so 0 gives "Items" as well.
QString FilesSizeViewControllerLocalizable::itemsCountLabel(qint64 count)
{
    return filesSizeTable.formatted("ItemsCountLabel", count == 1 ? "Item" : "Items", { count });
}

QString FilesSizeViewControllerLocalizable::issuesCountLabel(qint64 count)
{
    return filesSizeTable.formatted("IssuesCountLabel", count == 1 ? "Issue" : "Issues", { count });
}

QString FilesSizeViewControllerLocalizable::taskLabel(qint64 count)
{
    return filesSizeTable.formatted("TaskCountKey", "%d task", { count });
}
