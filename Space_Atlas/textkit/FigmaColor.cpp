/*
 * Turns a palette case or its raw value into a QColor by looking it up in FigmaColorTable. An
 * asset name known to the NamedColors object wins over the hex built into the table, which
 * ColorExtra parses and caches.
 */
#include "Space_Atlas/textkit/FigmaColor.h"

#include "Space_Atlas/textkit/ColorExtra.h"
#include "Space_Atlas/textkit/NamedColors.h"

#include <algorithm>

namespace {

const FigmaColorTable::Entry* entryForRawValue(int rawValue)
{
    const auto& entries = FigmaColorTable::entries;
    // The binary search needs the entries sorted by value. Raw values have gaps, so the value
    // cannot serve as an index: for 55 the search stops at a larger value or the end, and the test
    // below turns that into null.
    const auto it = std::lower_bound(entries.begin(), entries.end(), rawValue,
        [](const FigmaColorTable::Entry& entry, int raw) { return entry.value < raw; });
    return it != entries.end() && it->value == rawValue ? &*it : nullptr;
}

QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

std::optional<FigmaColor> FigmaColor::fromRawValue(int rawValue)
{
    if (const FigmaColorTable::Entry* entry = entryForRawValue(rawValue))
        return FigmaColor(entry->value);
    return std::nullopt;
}

// A value forced out of range by a cast has no name and no colour.
QString FigmaColor::assetName() const
{
    const FigmaColorTable::Entry* entry = entryForRawValue(m_value);
    return entry ? toQString(entry->assetName) : QString();
}

QString FigmaColor::builtInHex() const
{
    const FigmaColorTable::Entry* entry = entryForRawValue(m_value);
    return entry ? toQString(entry->builtInHex) : QString();
}

QColor FigmaColor::color() const
{
    return color(NamedColors::application());
}

QColor FigmaColor::color(const NamedColors& namedColors) const
{
    if (std::optional<QColor> named = namedColors.colorNamed(assetName()))
        return *named;
    // An empty hex ends as an invalid QColor and does not reach the parser, which throws for text
    // of the wrong shape.
    const QString hex = builtInHex();
    return hex.isEmpty() ? QColor() : ColorExtra::colorWithHexString(hex);
}

std::optional<QColor> FigmaColor::colorForFigmaColor(int rawValue)
{
    if (std::optional<FigmaColor> figmaColor = fromRawValue(rawValue))
        return figmaColor->color();
    return std::nullopt;
}
