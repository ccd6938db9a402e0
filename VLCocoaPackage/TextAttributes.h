#pragma once

#include <QFont>
#include <QTextFormat>

// Text attributes that Qt's text formats have no property of their own for. The numbers
// of the baseline offset, shadow and line-break properties are those the application's
// tag styler writes, so its styled text draws the same in the kit's buttons.
namespace TextAttributes {

enum Property {
    // Baseline offset in points (float); Qt's own baseline offset is a percentage of the
    // font height and is set beside it.
    BaselineOffsetPointsProperty = QTextFormat::UserProperty + 0x5A00,
    // A Shadow.
    ShadowProperty = QTextFormat::UserProperty + 0x5A01,
    // A TextAttributes::LineBreakMode (int) of the paragraph.
    LineBreakModeProperty = QTextFormat::UserProperty + 0x5A03,
    // The underline style mask (int, UnderlineStyle values).
    UnderlineStyleMaskProperty = QTextFormat::UserProperty + 0x5B00,
    // Kern in points (float); also set as Qt's absolute letter spacing.
    KernProperty,
    // Paragraph settings that Qt's layout does not use; kept so they read back.
    TighteningFactorForTruncationProperty,
    AllowsDefaultTighteningForTruncationProperty,
};

// Paragraph alignment; the numbers are the platform's.
enum class TextAlignment { Left = 0, Right = 1, Center = 2, Justified = 3, Natural = 4 };

// How a paragraph breaks or shortens lines that do not fit; the numbers are the platform's.
enum class LineBreakMode {
    ByWordWrapping = 0,
    ByCharWrapping = 1,
    ByClipping = 2,
    ByTruncatingHead = 3,
    ByTruncatingTail = 4,
    ByTruncatingMiddle = 5,
};

// Underline style mask values; the numbers are the platform's.
namespace UnderlineStyle {
constexpr int None = 0x00;
constexpr int Single = 0x01;
constexpr int Thick = 0x02;
constexpr int Double = 0x09;
constexpr int PatternDot = 0x0100;
constexpr int PatternDash = 0x0200;
constexpr int PatternDashDot = 0x0300;
constexpr int PatternDashDotDot = 0x0400;
constexpr int ByWord = 0x8000;
} // namespace UnderlineStyle

// The Qt underline nearest to an UnderlineStyle mask: none when its style byte is empty,
// else the dash pattern it names, else a single line.
QTextCharFormat::UnderlineStyle qtUnderlineStyle(int mask);
// Keeps the mask as is and shows it as the nearest Qt underline.
void setUnderlineStyleMask(QTextCharFormat& format, int mask);
// Kern in points: kept, and set as Qt's absolute letter spacing.
void setKern(QTextCharFormat& format, float kern);
// Sets Qt's baseline offset, a percentage of the height of `font`, for an offset in
// points; leaves it as it was for a font without height.
void setQtBaselineOffset(QTextCharFormat& format, qreal points, const QFont& font);

} // namespace TextAttributes
