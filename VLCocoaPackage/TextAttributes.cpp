/*
 * setUnderlineStyleMask and setKern store the given value in a custom property and also set the Qt
 * format that draws it. setQtBaselineOffset sets only Qt's own value, so a caller that needs the
 * points back must store them itself.
 */
#include "VLCocoaPackage/TextAttributes.h"

#include <QFontMetricsF>

namespace TextAttributes {

QTextCharFormat::UnderlineStyle qtUnderlineStyle(int mask)
{
    if ((mask & 0xFF) == UnderlineStyle::None)
        return QTextCharFormat::NoUnderline;
    // These bits are read as one number, not as flags: 0x0301 masks to 0x0300, dash-dot, although
    // it contains the bits of both dot and dash.
    switch (mask & 0x0700) {
    case UnderlineStyle::PatternDot:
        return QTextCharFormat::DotLine;
    case UnderlineStyle::PatternDash:
        return QTextCharFormat::DashUnderline;
    case UnderlineStyle::PatternDashDot:
        return QTextCharFormat::DashDotLine;
    case UnderlineStyle::PatternDashDotDot:
        return QTextCharFormat::DashDotDotLine;
    default:
        return QTextCharFormat::SingleUnderline;
    }
}

void setUnderlineStyleMask(QTextCharFormat& format, int mask)
{
    format.setProperty(UnderlineStyleMaskProperty, mask);
    format.setUnderlineStyle(qtUnderlineStyle(mask));
}

void setKern(QTextCharFormat& format, float kern)
{
    format.setProperty(KernProperty, kern);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(kern);
}

void setQtBaselineOffset(QTextCharFormat& format, qreal points, const QFont& font)
{
    const qreal height = QFontMetricsF(font).height();
    // An offset of 3 with a font height of 15 becomes 20 percent.
    if (height > 0)
        format.setBaselineOffset(points / height * 100);
}

} // namespace TextAttributes
