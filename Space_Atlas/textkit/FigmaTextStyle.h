#pragma once

#include "Space_Atlas/textkit/TextStyleData.h"
#include "VLCocoaPackage/CustomButtonStyleModifier.h"

#include <QTextCharFormat>

#include <array>
#include <optional>

// One of the design's 34 text styles, with the kern correction that some need where drawn
// text came out differently from the design.
class FigmaTextStyle {
public:
    enum Value : int {
        style0,
        style1,
        style2,
        style3,
        style4,
        style5,
        style6,
        style7,
        style8,
        style9,
        style10,
        style11,
        style12,
        style13,
        style14,
        style15,
        style16,
        style17,
        style18,
        style19,
        style20,
        style21,
        style22,
        style23,
        style24,
        style25,
        style26,
        style27,
        style28,
        style29,
        style30,
        style31,
        style32,
        style33,
    };
    static constexpr int caseCount = 34;

    constexpr FigmaTextStyle(Value value)
        : m_value(value)
    {
    }
    static std::optional<FigmaTextStyle> fromRawValue(int rawValue);
    static std::array<FigmaTextStyle, caseCount> allCases();

    constexpr Value value() const { return m_value; }
    constexpr int rawValue() const { return m_value; }

    TextStyleData data() const;
    float kernCorrection() const;
    // Font and, when the record has one, its own kern (without the correction) as absolute
    // letter spacing.
    QTextCharFormat attributes() const;
    // The style for a kit button: its font, then (when the record has a kern) the record's
    // kern plus the correction.
    CustomButtonStyleModifierPtr buttonStyle() const;

    constexpr bool operator==(const FigmaTextStyle&) const = default;

private:
    Value m_value;
};
