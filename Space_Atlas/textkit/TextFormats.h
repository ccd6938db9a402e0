#pragma once

#include "VLCocoaPackage/TextAttributes.h"

#include <QFont>
#include <QTextFormat>

#include <optional>

class QTextCharFormat;

// The character attribute the tag styler writes beyond the kit's (TextAttributes), and the
// helpers that keep font and kern independent of each other.
namespace TextFormats {

// A Qt::CursorShape (int) shown over the range.
constexpr int CursorProperty = QTextFormat::UserProperty + 0x5A02;

// Sets every property of `font` but leaves the letter spacing as it was, so a kern set
// before or after the font stays.
void setFont(QTextCharFormat& format, const QFont& font);
// The absolute letter spacing, when set.
std::optional<float> kern(const QTextCharFormat& format);

} // namespace TextFormats
