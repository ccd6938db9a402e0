#pragma once

#include "Space_Atlas/diagram/PrecedingSizes.h"
#include "Space_Atlas/diagram/RadialFocusPainter.h"
#include "Space_Atlas/diagram/SectorItem.h"

#include <QPointF>
#include <QRectF>

#include <optional>

class FileSystemItem;
class RadialScene;

// Where an item's sector lies in the scene as it is now: its start on the turn, the
// rectangle it covers, the point at its right edge where the hint attaches, and the ring it
// is shown on when the lists point at it. Reads the scene only; one object placing many items
// sums each folder's children once.
class RadialSectorPlaces {
public:
    explicit RadialSectorPlaces(const RadialScene& scene);

    // The overlay's view of the root: its look and the shares of its marker sectors.
    RadialFocusPainter::Root overlayRoot(const RadialRootLook& look) const;
    // The start fraction of a child of the root on ring 1.
    double angleForItem(const FileSystemItem& item) const;
    QRectF getBoundsOfItem(const SectorItem& sector) const;
    // The point at the right edge of the item's sector (the hint's anchor); none outside the
    // root's subtree.
    std::optional<QPointF> getRightPointerOfItemSector(const FileSystemItem* item) const;
    // Fills `sector` for the item: its own start fraction, on its ring or, when that is not
    // drawn, on the deepest ring where its branch is; true when it has a place here.
    bool fillSectorItem(SectorItem& sector, const ItemRef& item) const;
    // The item's start fraction and its own ring below the root.
    void placeOnOwnRing(SectorItem& sector) const;

private:
    const RadialScene& m_scene;
    mutable PrecedingSizes m_preceding;
};
