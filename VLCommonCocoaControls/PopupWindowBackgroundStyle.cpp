/*
 * Converts a two-valued popup style to and from its stored text and finds the fill image that goes
 * with it.
 */
#include "VLCommonCocoaControls/PopupWindowBackgroundStyle.h"

std::optional<PopupWindowBackgroundStyle> PopupWindowBackgroundStyle::fromRawValue(const QString& rawValue)
{
    // The match is exact and case-sensitive, so "Style_1" gives no value.
    if (rawValue == QLatin1String("style_1"))
        return PopupWindowBackgroundStyle(style_1);
    if (rawValue == QLatin1String("style_2"))
        return PopupWindowBackgroundStyle(style_2);
    return std::nullopt;
}

QString PopupWindowBackgroundStyle::rawValue() const
{
    // Anything but style_1 is treated as style_2, so a further style needs its own branch here and
    // in fillImageName().
    return m_value == style_1 ? QStringLiteral("style_1") : QStringLiteral("style_2");
}

QString PopupWindowBackgroundStyle::fillImageName() const
{
    return m_value == style_1 ? QStringLiteral("popup_fill") : QStringLiteral("pp_fill");
}

ImagePtr PopupWindowBackgroundStyle::fillImage() const
{
    return Image::named(fillImageName());
}
