#pragma once

#include <QColor>
#include <QColorSpace>
#include <QString>

// Colours from hexadecimal text and components, and the older named interface colours.
namespace ColorExtra {

// The colour of `text` ("#RGB", "#ARGB", "#RRGGBB" or "#RRGGBBAA", any number of "#",
// any letter case), cached per text exactly as given. A null text gives an invalid colour.
// Throws InvalidColorValue for any other shape; nothing is cached then.
QColor colorWithHexString(const QString& text);
// The same without the cache.
QColor colorWithHexStringNotCacheable(const QString& text);
// One component in 0...1 from `length` (1 or 2) hex digits at `start`; a single digit
// counts twice ("A" reads as "AA"). Characters that are not hex digits read as 0.
double colorComponentFrom(const QString& text, int start, int length);

QColorSpace currentColorSpace();
QColor properColorWithRed(float red, float green, float blue, float alpha);

QColor mainWindowBackground();
QColor commonTextColor();
QColor welcomeTextColor();
QColor fileSizeDescriptionLabelsColor();
QColor fullDiskAccessWindowTitleColor();
QColor leftPanelSelectionColor();
QColor leftPanelSelectionEmphasizedColor();
QColor leftPanelSelectionBorderColor();
QColor leftPanelTextColor();
QColor pathControlTextColor();
QColor selectedSegmentBackground();
QColor rowSelectionColor();
QColor rowSelectionEmphasizedColor();
QColor rowSeparatorColor();
QColor leftPanelGroupSeparator();
QColor fileCellPathControlColor();
QColor hoverTextColor();

// 80 % of the opaque colour, 20 % of the main window background.
QColor blendedWithWindowBackground(int red, int green, int blue);

} // namespace ColorExtra
