/*
 * Turns an item's state and its place in the diagram into a fill colour. childFlag(),
 * specialFlag() or remainderFlag() first reduce the state to one RadialColorFlag; sectorFill()
 * then looks up the ring's saturation and brightness in the Tables and passes them on to
 * drillingSectorFill(). There a flag with a palette colour takes that colour, and the others are
 * computed from the hue position.
 */
#include "Space_Atlas/diagram/RadialColors.h"

#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <algorithm>
#include <cmath>

namespace RadialColors {

namespace {

constexpr int lastRing = RadialRingTable::rowCount - 1;
constexpr float remainderSaturation = 0.9f;

float clamp01(float value)
{
    // std::clamp would hand a NaN straight through, so non-finite values are caught first.
    if (!std::isfinite(value))
        return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(clamp01(alpha));
    return color;
}

QColor namedFill(RadialColorFlag flag, float alpha, const RadialPalette& palette, bool& named)
{
    named = true;
    switch (flag) {
    case RadialColorFlag::Hidden:
        return withAlpha(palette.cHiddenColor, alpha);
    case RadialColorFlag::Collected:
        return withAlpha(palette.cCollectedColor, alpha);
    case RadialColorFlag::Unscanned:
    case RadialColorFlag::Occupied:
        return withAlpha(palette.cOccupiedColor, alpha);
    case RadialColorFlag::Trash:
        return withAlpha(palette.cTrashColor, alpha);
    case RadialColorFlag::Purgeable:
        return withAlpha(palette.cPurgeableColor, alpha);
    // Ordinary, Free and Remainder end here. `named` tells the caller to compute the colour, so
    // the empty QColor returned is not used.
    default:
        named = false;
        return {};
    }
}

} // namespace

RingTable saturationTable(float min, float max, const QColor& rootColor)
{
    RingTable table {};
    table[0] = rootColor.hsvSaturationF();
    // Ring 1 gets max exactly, but the last ring stays one step above min. If lastRing were 10, a
    // range of 0.5 to 1.0 would give 1.0 on ring 1 and 0.55 on ring 10.
    for (int k = 1; k <= lastRing; ++k)
        table[k] = min + (max - min) / float(lastRing) * float(lastRing + 1 - k);
    return table;
}

RingTable brightnessTable(float min, float max, const QColor& rootColor)
{
    RingTable table {};
    table[0] = rootColor.valueF();
    // Runs the other way: ring 1 gets min and the last ring stays one step below max, so 0.5 to
    // 1.0 over 10 rings ends at 0.95.
    for (int k = 1; k <= lastRing; ++k)
        table[k] = min + (max - min) / float(lastRing) * float(k - 1);
    return table;
}

float mapHue(float position)
{
    if (!std::isfinite(position))
        return 0.0f;
    float hue = position < 0.3f ? position + 0.7f : position - 0.3f;
    // Positions past the turn (sizes that outgrew the total) wrap around the wheel.
    hue -= std::floor(hue);
    // A tiny negative hue minus its floor of -1 can round to exactly 1.0, which is outside the
    // promised range.
    return hue < 1.0f ? hue : 0.0f;
}

float hueOfPosition(double s, double d)
{
    return mapHue(float(s + d * 0.5));
}

RadialColorFlag childFlag(
    const FileSystemItem& child, RadialInheritedFlags inherited, RadialInheritedFlags& handedOn)
{
    RadialColorFlag flag;
    // The order is the precedence: a collected item in the Trash is coloured as Trash, and a
    // collected hidden one as Hidden.
    if (inherited.trash || child.isTrashFlag())
        flag = RadialColorFlag::Trash;
    else if (child.isHidden() || inherited.hidden || child.isHiddenFlag() || child.isInaccessible())
        flag = RadialColorFlag::Hidden;
    else if (child.isPurgeable())
        flag = RadialColorFlag::Purgeable;
    else if (child.isUnscanned())
        flag = RadialColorFlag::Unscanned;
    else if (inherited.collected || child.isCollected())
        flag = RadialColorFlag::Collected;
    else
        flag = RadialColorFlag::Ordinary;
    // What is handed on differs from the colour. A collected folder drawn as hidden still passes
    // `collected` down, while a merely inaccessible one is drawn as hidden without passing
    // `hidden` down.
    handedOn.collected = inherited.collected || child.isCollected();
    handedOn.hidden = inherited.hidden || child.isHiddenFlag();
    handedOn.trash = flag == RadialColorFlag::Trash;
    return flag;
}

RadialColorFlag specialFlag(const FileSystemItem& item)
{
    if (item.isUnscanned())
        return RadialColorFlag::Unscanned;
    if (item.isInaccessible())
        return RadialColorFlag::Hidden;
    if (item.isPurgeable())
        return RadialColorFlag::Purgeable;
    return RadialColorFlag::Ordinary;
}

RadialColorFlag remainderFlag(RadialInheritedFlags inherited)
{
    if (inherited.trash)
        return RadialColorFlag::Trash;
    if (inherited.hidden)
        return RadialColorFlag::Hidden;
    if (inherited.collected)
        return RadialColorFlag::Collected;
    return RadialColorFlag::Remainder;
}

Tables Tables::build(float saturationMin, float saturationMax, float brightnessMin, float brightnessMax,
    const QColor& rootColor)
{
    Tables tables;
    tables.saturationMin = saturationMin;
    tables.saturationMax = saturationMax;
    tables.brightnessMin = brightnessMin;
    tables.brightnessMax = brightnessMax;
    tables.saturation = saturationTable(saturationMin, saturationMax, rootColor);
    tables.brightness = brightnessTable(brightnessMin, brightnessMax, rootColor);
    return tables;
}

float Tables::saturationAt(int k) const
{
    // Rings beyond the table reuse its last entry, and negative ones the root's.
    return saturation[std::clamp(k, 0, lastRing)];
}

float Tables::brightnessAt(int k) const
{
    return brightness[std::clamp(k, 0, lastRing)];
}

QColor sectorFill(RadialColorFlag flag, double s, double d, int k, float alpha, const Tables& tables,
    const RadialPalette& palette)
{
    // The middle of the arc is passed unmapped, because drillingSectorFill() applies mapHue()
    // itself. With s 0.5 and d 0.2 the position is 0.6 and the hue 0.3.
    return drillingSectorFill(
        flag, float(s + d * 0.5), tables.saturationAt(k), tables.brightnessAt(k), alpha, palette);
}

QColor drillingSectorFill(RadialColorFlag flag, float hue, float saturation, float brightness, float alpha,
    const RadialPalette& palette)
{
    bool named = false;
    QColor fill = namedFill(flag, alpha, palette, named);
    if (named)
        return fill;
    // A saturation of 0.8 becomes 0.72, setting the remainder apart from its ordinary neighbours
    // on the ring.
    if (flag == RadialColorFlag::Remainder)
        saturation *= remainderSaturation;
    return QColor::fromHsvF(mapHue(hue), clamp01(saturation), clamp01(brightness), clamp01(alpha));
}

} // namespace RadialColors
