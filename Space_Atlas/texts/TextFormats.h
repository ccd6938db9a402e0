#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QTextFormat>

#include <optional>

class QTextCharFormat;

// Text attributes that QTextCharFormat has no property of its own for, and the helpers that
// keep font and letter spacing (the design's kern) independent of each other.
namespace TextFormats {

enum Property {
    // Baseline offset in design points; turned into Qt's percentage of the font height when
    // the styled text is made, since the font is known only then.
    BaselineOffsetProperty = QTextFormat::UserProperty + 0x5A00,
    // A TextShadow.
    ShadowProperty,
    // A Qt::CursorShape (int) shown over the range.
    CursorProperty,
    // A LineBreakMode (int) of the paragraph.
    LineBreakModeProperty,
};

struct TextShadow {
    QPointF offset;
    qreal blurRadius = 0;
    QColor color;

    bool operator==(const TextShadow&) const = default;
};

// Sets every property of `font` but leaves the letter spacing as it was, so a kern set
// before or after the font stays.
void setFont(QTextCharFormat& format, const QFont& font);
// Kern in design points: absolute letter spacing.
void setKern(QTextCharFormat& format, float kern);
// The absolute letter spacing, when set.
std::optional<float> kern(const QTextCharFormat& format);

} // namespace TextFormats

Q_DECLARE_METATYPE(TextFormats::TextShadow)
