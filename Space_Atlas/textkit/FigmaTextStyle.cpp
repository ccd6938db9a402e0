/*
 * Looks a text style up in one constant table and hands the record out in the forms that callers
 * draw with. The raw value of the style is the row index, so the table and the enum have to keep
 * the same order. data() turns a row into a TextStyleData, and attributes() and buttonStyle() both
 * build on it; of these two, only buttonStyle() adds the kern correction. The line height travels
 * in data() alone, as neither of the other two reads it.
 */
#include "Space_Atlas/textkit/FigmaTextStyle.h"

#include "Space_Atlas/textkit/TextFormats.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"

#include <utility>
#include <vector>

namespace {

// Holds plain literals only, so the table can be constexpr; data() makes the QString.
struct StyleRow {
    const char* family;
    FigmaFontWeight weight;
    double size;
    float kern;
    double lineHeight;
    float kernCorrection;
};

// Every record of the design has a kern (0 counts) and a line height.
constexpr std::array<StyleRow, FigmaTextStyle::caseCount> styleRows { {
    { "SF Pro Text", FigmaFontWeight::bold, 16, -0.31f, 24, 0.0f }, // style0
    { "SF Pro Text", FigmaFontWeight::semibold, 14, -0.2f, 24, 0.0f }, // style1
    { "SF Pro Text", FigmaFontWeight::bold, 13, -0.2f, 16, 0.0f }, // style2
    { "SF Pro Text", FigmaFontWeight::medium, 13, 0.0f, 16, 0.0f }, // style3
    { "SF Pro Text", FigmaFontWeight::bold, 13, -0.08f, 22, 0.0f }, // style4
    { "SF Pro Text", FigmaFontWeight::medium, 13, -0.08f, 22, 0.0f }, // style5
    { "SF Pro Text", FigmaFontWeight::medium, 14, 0.0f, 24, 0.0f }, // style6
    { "SF Pro Display", FigmaFontWeight::semibold, 14, -0.26f, 27, -0.83f }, // style7
    { "SF Pro Text", FigmaFontWeight::bold, 20, -0.08f, 18, 0.0f }, // style8
    { "SF Pro Display", FigmaFontWeight::medium, 14, -0.26f, 27, 0.0f }, // style9
    { "SF Pro Text", FigmaFontWeight::medium, 13, -0.2f, 20, 0.0f }, // style10
    { "SF Pro Display", FigmaFontWeight::semibold, 18, -0.26f, 27, -1.0f }, // style11
    { "SF Pro Text", FigmaFontWeight::bold, 12, -0.15f, 11, 0.0f }, // style12
    { "SF Pro Text", FigmaFontWeight::bold, 13, -0.18f, 18, 0.0f }, // style13
    { "SF Pro Text", FigmaFontWeight::medium, 13, -0.18f, 18, 0.0f }, // style14
    { "SF Pro Text", FigmaFontWeight::semibold, 13, 0.06f, 13, 0.0f }, // style15
    { "SF Pro Text", FigmaFontWeight::regular, 11, 0.06f, 10, 0.0f }, // style16
    { "SF Pro Text", FigmaFontWeight::bold, 14, -0.15f, 19, 0.0f }, // style17
    { "SF Pro Text", FigmaFontWeight::medium, 14, -0.08f, 18, 0.0f }, // style18
    { "SF Pro Text", FigmaFontWeight::medium, 13, -0.18f, 18, 0.0f }, // style19
    { "SF Pro Text", FigmaFontWeight::semibold, 11, 0.06f, 13, 0.0f }, // style20
    { "SF Pro Text", FigmaFontWeight::medium, 11, 0.06f, 18, 0.0f }, // style21
    { "SF Pro Text", FigmaFontWeight::regular, 11, 0.06f, 13, 0.0f }, // style22
    { "SF Pro Text", FigmaFontWeight::bold, 12, 0.0f, 16, 0.0f }, // style23
    { "SF Pro Text", FigmaFontWeight::medium, 12, 0.0f, 16, 0.0f }, // style24
    { "SF Pro Text", FigmaFontWeight::regular, 12, 0.0f, 16, 0.0f }, // style25
    { "SF Pro Text", FigmaFontWeight::bold, 15, -0.23f, 20, 0.0f }, // style26
    { "SF Pro Display", FigmaFontWeight::semibold, 28, 0.38f, 34, 0.0f }, // style27
    { "SF Pro Text", FigmaFontWeight::bold, 10, -0.1109f, 14, 0.01f }, // style28
    { "SF Pro Text", FigmaFontWeight::bold, 13, -0.08f, 18, 0.0f }, // style29
    { "SF Pro Display", FigmaFontWeight::heavy, 24, 0.07f, 30, -0.22f }, // style30
    { "SF Pro Display", FigmaFontWeight::bold, 22, -0.26f, 27, -0.57f }, // style31
    { "SF Pro Text", FigmaFontWeight::bold, 16, -0.31f, 24, 0.08f }, // style32
    { "SF Pro Text", FigmaFontWeight::medium, 16, -0.31f, 21, -0.01f }, // style33
} };

const StyleRow& rowOf(FigmaTextStyle style)
{
    // There is no range check here, so the style must hold a raw value of 0 to 33. fromRawValue()
    // ensures that for plain integers; a new style needs its row, its enum case and a larger
    // caseCount together.
    return styleRows[size_t(style.rawValue())];
}

// Expands to one constructor call per index. FigmaTextStyle has no default constructor, so an
// array of it has to be filled as it is made and not in a loop afterwards.
template <size_t... Raw>
std::array<FigmaTextStyle, sizeof...(Raw)> casesInRawOrder(std::index_sequence<Raw...>)
{
    return { FigmaTextStyle(FigmaTextStyle::Value(Raw))... };
}

} // namespace

std::optional<FigmaTextStyle> FigmaTextStyle::fromRawValue(int rawValue)
{
    // caseCount is one past the last style: 33 passes, 34 and -1 give nullopt.
    if (rawValue < 0 || rawValue >= caseCount)
        return std::nullopt;
    return FigmaTextStyle(Value(rawValue));
}

std::array<FigmaTextStyle, FigmaTextStyle::caseCount> FigmaTextStyle::allCases()
{
    return casesInRawOrder(std::make_index_sequence<caseCount>());
}

TextStyleData FigmaTextStyle::data() const
{
    const StyleRow& row = rowOf(*this);
    return { QString::fromLatin1(row.family), row.weight, row.size, row.kern, row.lineHeight };
}

float FigmaTextStyle::kernCorrection() const
{
    return rowOf(*this).kernCorrection;
}

QTextCharFormat FigmaTextStyle::attributes() const
{
    const TextStyleData record = data();
    QTextCharFormat format;
    TextFormats::setFont(format, record.font());
    // Tests that a kern is present, not that it differs from 0: style3 has kern 0 and still goes
    // through setKern().
    if (record.kern)
        TextAttributes::setKern(format, *record.kern);
    return format;
}

CustomButtonStyleModifierPtr FigmaTextStyle::buttonStyle() const
{
    const TextStyleData record = data();
    std::vector<CustomButtonStyleDefaultModifier> modifiers { CustomButtonStyleDefaultModifier::font(
        record.font()) };
    // For style7 the sum is -0.26 + -0.83 = -1.09, whereas attributes() uses -0.26. A correction
    // of 0 leaves the record's kern as it is.
    if (record.kern)
        modifiers.push_back(CustomButtonStyleDefaultModifier::kern(*record.kern + kernCorrection()));
    return CompoundCustomButtonStyleModifier::fromDefaultModifiers(modifiers);
}
