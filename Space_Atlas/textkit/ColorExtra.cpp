/*
 * Turns hex strings into colours and supplies the fixed colours of the interface.
 * colorWithHexString() asks the shared cache first and otherwise parses through
 * colorWithHexStringNotCacheable(), which checks the digits, splits them by length and throws
 * InvalidColorValue for text it cannot use. The named colours come from rgb(), a hex string,
 * another named colour or a blend with the window background.
 */
#include "Space_Atlas/textkit/ColorExtra.h"

#include "Space_Atlas/textkit/HexColorCache.h"
#include "Space_Atlas/textkit/InvalidColorValue.h"

#include <algorithm>

namespace ColorExtra {

namespace {

QColor rgb(int red, int green, int blue)
{
    // Parts run from 0 to 255 and are scaled to the 0 to 1 range that fromRgbF() takes; the colour
    // is opaque.
    return QColor::fromRgbF(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
}

bool isHexDigit(QChar c)
{
    // Lower-case letters fail here, so the text must be upper-cased first.
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

} // namespace

QColor colorWithHexString(const QString& text)
{
    // A null text gives an invalid QColor, while an empty one that is not null goes on to the
    // parser and throws.
    if (text.isNull())
        return {};
    HexColorCache& cache = HexColorCache::shared();
    if (std::optional<QColor> cached = cache.colorForText(text))
        return *cached;
    // A throw here skips the insert, so text that fails to parse is not cached by this call.
    const QColor color = colorWithHexStringNotCacheable(text);
    cache.insert(text, color);
    return color;
}

QColor colorWithHexStringNotCacheable(const QString& text)
{
    QString digits = text;
    // Each '#' is dropped wherever it stands, so "#3f5184" and "3f5184" give the same colour.
    digits.remove(u'#');
    digits = digits.toUpper();
    // A stray character would otherwise give a colour nobody asked for.
    if (!std::all_of(digits.cbegin(), digits.cend(), isHexDigit))
        throw InvalidColorValue(text);

    double alpha = 1.0, red = 0.0, green = 0.0, blue = 0.0;
    switch (digits.size()) {
    case 3:
        red = colorComponentFrom(digits, 0, 1);
        green = colorComponentFrom(digits, 1, 1);
        blue = colorComponentFrom(digits, 2, 1);
        break;
    // Alpha comes first in four digits but last in eight: "8F00" and "FF000088" are the same red
    // with alpha 136/255.
    case 4:
        alpha = colorComponentFrom(digits, 0, 1);
        red = colorComponentFrom(digits, 1, 1);
        green = colorComponentFrom(digits, 2, 1);
        blue = colorComponentFrom(digits, 3, 1);
        break;
    case 6:
        red = colorComponentFrom(digits, 0, 2);
        green = colorComponentFrom(digits, 2, 2);
        blue = colorComponentFrom(digits, 4, 2);
        break;
    case 8:
        red = colorComponentFrom(digits, 0, 2);
        green = colorComponentFrom(digits, 2, 2);
        blue = colorComponentFrom(digits, 4, 2);
        alpha = colorComponentFrom(digits, 6, 2);
        break;
    default:
        throw InvalidColorValue(text);
    }
    return properColorWithRed(float(red), float(green), float(blue), float(alpha));
}

double colorComponentFrom(const QString& text, int start, int length)
{
    const QString part = text.mid(start, length);
    // A single digit is doubled so that it spans the full range: "F" becomes FF, or 1.0, and "3"
    // becomes 33, which is 51/255 or 0.2.
    const QString full = length == 2 ? part : part + part;
    bool ok = false;
    const uint value = full.toUInt(&ok, 16);
    return ok ? value / 255.0 : 0.0;
}

QColorSpace currentColorSpace()
{
    return QColorSpace(QColorSpace::SRgb);
}

QColor properColorWithRed(float red, float green, float blue, float alpha)
{
    return QColor::fromRgbF(red, green, blue, alpha);
}

QColor mainWindowBackground()
{
    // leftPanelSelectionColor() and rowSelectionColor() blend with this colour, so changing it
    // shifts them too.
    return rgb(29, 34, 53);
}
QColor commonTextColor()
{
    return rgb(76, 78, 83);
}
QColor welcomeTextColor()
{
    return rgb(76, 78, 84);
}
QColor fileSizeDescriptionLabelsColor()
{
    return rgb(95, 97, 102);
}
QColor fullDiskAccessWindowTitleColor()
{
    // Hex 3f, 51 and 84 are 63, 81 and 132; the string must stay valid, or this getter throws.
    return colorWithHexString(QStringLiteral("3f5184"));
}
QColor leftPanelSelectionColor()
{
    return blendedWithWindowBackground(62, 73, 105);
}
QColor leftPanelSelectionEmphasizedColor()
{
    return rgb(62, 73, 105);
}
QColor leftPanelSelectionBorderColor()
{
    return rgb(113, 135, 192);
}
QColor leftPanelTextColor()
{
    return rgb(243, 244, 253);
}
QColor pathControlTextColor()
{
    return rgb(203, 206, 232);
}
QColor selectedSegmentBackground()
{
    return rgb(65, 73, 103);
}
QColor rowSelectionColor()
{
    return blendedWithWindowBackground(50, 61, 91);
}
QColor rowSelectionEmphasizedColor()
{
    return rgb(50, 61, 91);
}
QColor rowSeparatorColor()
{
    return rgb(66, 72, 115);
}
QColor leftPanelGroupSeparator()
{
    // Follows the row separator, so both lines change together.
    return rowSeparatorColor();
}
QColor fileCellPathControlColor()
{
    return rgb(168, 172, 190);
}
QColor hoverTextColor()
{
    return rgb(173, 176, 206);
}

QColor blendedWithWindowBackground(int red, int green, int blue)
{
    // This is the background's share. For the left panel's selection, red 62 over background red
    // 29 gives 62 * 0.8 + 29 * 0.2 = 55.4. Both colours are opaque, so the blend is as well.
    constexpr float fraction = 0.2f;
    const QColor own = rgb(red, green, blue);
    const QColor background = mainWindowBackground();
    const auto mix = [](float a, float b) { return a * (1 - fraction) + b * fraction; };
    return QColor::fromRgbF(mix(own.redF(), background.redF()), mix(own.greenF(), background.greenF()),
        mix(own.blueF(), background.blueF()), mix(own.alphaF(), background.alphaF()));
}

} // namespace ColorExtra
