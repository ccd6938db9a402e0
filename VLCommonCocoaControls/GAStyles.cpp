/*
 * Supplies the picture's colours as constants, and one font helper that turns design sizes into
 * point sizes for a given device. The functions keep no state, so each call builds a fresh value.
 */
#include "VLCommonCocoaControls/GAStyles.h"

#include <algorithm>

namespace GAStyles {

namespace {

// Channels run from 0 to 1; a colour is opaque unless it names an alpha.
QColor gaStylesColor(double red, double green, double blue, double alpha = 1.0)
{
    return QColor::fromRgbF(float(red), float(green), float(blue), float(alpha));
}

} // namespace

QColor textColor()
{
    return gaStylesColor(0.39453125, 0.41015625, 0.44140625);
}
QColor stepShadowColor()
{
    return gaStylesColor(0.048, 0.24, 0.432, 0.32);
}
QColor ringStartColor()
{
    return gaStylesColor(0.6484375, 0.8046875, 0.95703125);
}
QColor ringEndColor()
{
    return gaStylesColor(0.8046875, 0.87890625, 0.95703125);
}
QColor tabsBackgroundColor()
{
    return gaStylesColor(0.828125, 0.83984375, 0.859375);
}
QColor selectedTabColor()
{
    return gaStylesColor(0.94140625, 0.96875, 0.98828125);
}
QColor appsPanelBackgroundColor()
{
    return gaStylesColor(0.875, 0.88671875, 0.9140625);
}
QColor appsPanelBorderColor()
{
    return gaStylesColor(0.859375, 0.87109375, 0.90234375);
}
QColor lightBackgroundColor()
{
    return gaStylesColor(0.9140625, 0.92578125, 0.953125);
}
QColor darkBackgroundColor()
{
    return gaStylesColor(0.89453125, 0.90625, 0.93359375);
}
QColor sectionsBackgroundColor()
{
    return gaStylesColor(0.94140625, 0.96875, 1.0);
}
QColor selectedSectionColor()
{
    return gaStylesColor(0.43359375, 0.578125, 0.87890625);
}
QColor selectedSectionTextColor()
{
    return gaStylesColor(0.94140625, 0.96875, 0.9921875);
}
QColor firstStepTitleColor()
{
    return gaStylesColor(0.23046875, 0.23046875, 0.23046875, 0.78);
}
QColor secondStepTitleColor()
{
    return gaStylesColor(0.4765625, 0.46875, 0.46484375);
}
QColor thirdStepTitleColor()
{
    return gaStylesColor(0.25, 0.36328125, 0.4765625);
}
QColor thirdStepBackgroundColor()
{
    return gaStylesColor(0.95703125, 0.9765625, 0.99609375);
}

} // namespace GAStyles

#include <QFont>
#include <QGuiApplication>
#include <QPaintDevice>

namespace GAStyles {

QFont systemFont(double points, const QPaintDevice* device)
{
    QFont font = QGuiApplication::font();
    // A null device, or one that reports no resolution, counts as 72 dpi, where a point is a
    // pixel.
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
    // Qt scales point sizes by dpi / 72 when it renders, so the inverse is applied here: 12 at 96
    // dpi becomes 9 points, which is a 12 pixel font. The floor of 0.5 keeps the size positive, as
    // setPointSizeF() requires, even when a scale of 0 comes in.
    font.setPointSizeF(std::max(0.5, points * 72.0 / dpi));
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace GAStyles
