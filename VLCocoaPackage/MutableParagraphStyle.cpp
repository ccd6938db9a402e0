/*
 * Turns the stored paragraph settings into a QTextBlockFormat. Settings Qt has no field for travel
 * as custom properties, and the static lineBreakMode reads one of them back from a finished
 * format.
 */
#include "VLCocoaPackage/MutableParagraphStyle.h"

QTextBlockFormat MutableParagraphStyle::blockFormat() const
{
    QTextBlockFormat format;
    format.setAlignment(qtAlignment(m_alignment));
    format.setLeftMargin(m_headIndent);
    format.setTextIndent(m_firstLineHeadIndent - m_headIndent);
    // A positive tail indent measures the line length from the leading edge instead;
    // titles only use the trailing-margin form.
    format.setRightMargin(m_tailIndent < 0 ? -m_tailIndent : 0);
    // The exact mode is stored because the non-breakable flag below cannot tell clipping from the
    // truncating modes.
    format.setProperty(TextAttributes::LineBreakModeProperty, int(m_lineBreakMode));
    format.setNonBreakableLines(
        m_lineBreakMode != LineBreakMode::ByWordWrapping && m_lineBreakMode != LineBreakMode::ByCharWrapping);
    format.setProperty(
        TextAttributes::TighteningFactorForTruncationProperty, m_tighteningFactorForTruncation);
    format.setProperty(
        TextAttributes::AllowsDefaultTighteningForTruncationProperty, m_allowsDefaultTighteningForTruncation);
    return format;
}

Qt::Alignment MutableParagraphStyle::qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left:
        // Without AlignAbsolute, Qt would mirror left and right in right-to-left text.
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Justified:
        return Qt::AlignJustify;
    case TextAlignment::Natural:
        return Qt::AlignLeading;
    }
    return Qt::AlignLeading;
}

MutableParagraphStyle::LineBreakMode MutableParagraphStyle::lineBreakMode(const QTextBlockFormat& format)
{
    if (!format.hasProperty(TextAttributes::LineBreakModeProperty))
        return LineBreakMode::ByWordWrapping;
    const int mode = format.intProperty(TextAttributes::LineBreakModeProperty);
    // A stored number outside the enum's range falls back to word wrapping instead of being cast.
    if (mode < 0 || mode > int(LineBreakMode::ByTruncatingMiddle))
        return LineBreakMode::ByWordWrapping;
    return LineBreakMode(mode);
}
