#pragma once

#include "VLCocoaPackage/TextAttributes.h"

#include <QFont>
#include <QTextFormat>

#include <optional>

class QTextCharFormat;

// The character attributes the tag styler writes beyond Qt's own, in the kit's properties so
// the kit draws them, and the helpers that keep font and kern independent of each other.
namespace TextFormats {

// A Qt::CursorShape (int) shown over the range.
constexpr int CursorProperty = QTextFormat::UserProperty + 0x5A02;

// Sets every property of `font` but leaves the letter spacing as it was, so a kern set
// before or after the font stays.
void setFont(QTextCharFormat& format, const QFont& font);
// Kern in design points: absolute letter spacing.
void setKern(QTextCharFormat& format, float kern);
// The absolute letter spacing, when set.
std::optional<float> kern(const QTextCharFormat& format);
// A TextAttributes::UnderlineStyle mask, kept as is and shown as the nearest Qt underline.
void setUnderlineStyleMask(QTextCharFormat& format, int mask);

} // namespace TextFormats
