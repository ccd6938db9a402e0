#include "Space_Atlas/texts/VCXFilesSizeViewControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable filesSizeViewControllerTable(
    TextBundle::Shared::Main, "FilesSizeViewControllerLocalizable");

} // namespace

QString VCXFilesSizeViewControllerLocalizable::itemsCountLabel(qint64 count)
{
    // One key serves both words, so a translation can give a count-aware format.
    const char* english = count == 1 ? "Item" : "Items";
    return filesSizeViewControllerTable.formatted("ItemsCountLabel", english, { count });
}

QString VCXFilesSizeViewControllerLocalizable::selectedLabel()
{
    return filesSizeViewControllerTable.text("SelectedLabel", "selected");
}
