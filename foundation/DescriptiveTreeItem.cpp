#include "foundation/DescriptiveTreeItem.h"

#include <QStringList>

QString DescriptiveTreeItem::fullDescription() const
{
    QStringList subitemTexts;
    for (const auto& subitem : treeSubitems())
        subitemTexts.append(subitem->fullDescription());
    // Indenting after every line feed also indents the blank lines between subitems, and
    // nests deeper collections four more blanks per level.
    const QString indented
        = subitemTexts.join(QStringLiteral("\n\n")).split(u'\n').join(QStringLiteral("\n    "));
    return QStringLiteral("Collection description: ") + treeDescription() + QStringLiteral("\n\n    ")
        + indented;
}
