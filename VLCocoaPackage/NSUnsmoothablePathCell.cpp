/*
 * Paints items through the standard delegate, with smoothing turned off both on the painter and in
 * the font of a copied option.
 */
#include "VLCocoaPackage/NSUnsmoothablePathCell.h"

#include "VLCocoaPackage/FontSmoothing.h"

void NSUnsmoothablePathCell::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    GraphicsContext::drawWithDisabledFontSmoothing(painter, [&] {
        QStyleOptionViewItem unsmoothed = option;
        unsmoothed.font = GraphicsContext::unsmoothedFont(option.font);
        QStyledItemDelegate::paint(painter, unsmoothed, index);
    });
}
