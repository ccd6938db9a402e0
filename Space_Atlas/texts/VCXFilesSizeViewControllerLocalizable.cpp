#include "Space_Atlas/texts/VCXFilesSizeViewControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "FilesSizeViewControllerLocalizable");

} // namespace

QString VCXFilesSizeViewControllerLocalizable::itemsCountLabel(qint64 count)
{
    // One key serves both words, so a translation can give a count-aware format.
    const char* english = count == 1 ? "Item" : "Items";
    return table.formatted("ItemsCountLabel", english, { count });
}

QString VCXFilesSizeViewControllerLocalizable::selectedLabel()
{
    return table.text("SelectedLabel", "selected");
}
