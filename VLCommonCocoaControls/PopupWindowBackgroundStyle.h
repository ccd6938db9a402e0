#pragma once

#include "VLCocoaPackage/Image.h"

#include <QString>

#include <optional>

// Which fill image a popup background draws; kept by its text name.
class PopupWindowBackgroundStyle {
public:
    enum Value { style_1, style_2 };

    constexpr PopupWindowBackgroundStyle(Value value)
        : m_value(value)
    {
    }
    // "style_1" or "style_2"; any other text names no style.
    static std::optional<PopupWindowBackgroundStyle> fromRawValue(const QString& rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // "popup_fill" for style_1, "pp_fill" for style_2.
    QString fillImageName() const;
    // The named image of the application; null when it is missing.
    ImagePtr fillImage() const;

    constexpr bool operator==(const PopupWindowBackgroundStyle&) const = default;

private:
    Value m_value;
};
