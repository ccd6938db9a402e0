#pragma once

#include "Space_Atlas/diagram/RadialColorFlag.h"
#include "Space_Atlas/diagram/RadialRingTable.h"

#include <QColor>

#include <array>

class FileSystemItem;
struct RadialPalette;

// Sector colours: the flag an item gets, the per-ring saturation and brightness, and the
// fill a flag, a position and a ring give.
namespace RadialColors {

using RingTable = std::array<float, RadialRingTable::rowCount>;

// Entry 0 is the root colour's component; entry k (ring k) runs from max on ring 1 down
// towards min (saturation) or from min up towards max (brightness).
RingTable saturationTable(float min, float max, const QColor& rootColor);
RingTable brightnessTable(float min, float max, const QColor& rootColor);

// The hue of the middle of an arc from s with width d; the start of the turn has hue 0.7.
// Always in [0, 1): a non-finite position gives 0.
float hueOfPosition(double s, double d);
// The same mapping for a position already taken (the occupied sweep, drill animations).
float mapHue(float position);

// The flag of a child from its parent's inherited flags; `handedOn` receives the flags
// the child hands on to its own children.
RadialColorFlag childFlag(
    const FileSystemItem& child, RadialInheritedFlags inherited, RadialInheritedFlags& handedOn);
// The flag of a special item drawn after a remainder.
RadialColorFlag specialFlag(const FileSystemItem& item);
// The flag of a remainder sector.
RadialColorFlag remainderFlag(RadialInheritedFlags inherited);

// The per-ring tables with the ranges they were built from.
struct Tables {
    float saturationMin = 0.9f;
    float saturationMax = 1.0f;
    float brightnessMin = 1.0f;
    float brightnessMax = 1.0f;
    RingTable saturation {};
    RingTable brightness {};

    static Tables build(float saturationMin, float saturationMax, float brightnessMin, float brightnessMax,
        const QColor& rootColor);
    float saturationAt(int k) const;
    float brightnessAt(int k) const;
};

// The fill of a sector on ring k from s with width d; `alpha` is the drawing opacity.
QColor sectorFill(RadialColorFlag flag, double s, double d, int k, float alpha, const Tables& tables,
    const RadialPalette& palette);
// The fill for a hue position (mapped as a position is), saturation and brightness given by
// the caller (drill animations).
QColor drillingSectorFill(RadialColorFlag flag, float hue, float saturation, float brightness, float alpha,
    const RadialPalette& palette);

} // namespace RadialColors
