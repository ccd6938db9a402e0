/*
 * Fills one paragraph style from the text fields, then passes it and the character attributes to
 * the normal and alternate title generators.
 */
#include "VLCocoaPackage/CustomButtonTextStyle.h"

void CustomButtonTextStyle::configureGenerators(
    CustomButtonAttributedStringGenerator& normal, CustomButtonAttributedStringGenerator& alternate)
{
    // The setter accepts a null pointer, so one is created here before it is dereferenced.
    if (!m_paragraphStyle)
        m_paragraphStyle = std::make_shared<MutableParagraphStyle>();
    MutableParagraphStyle& paragraph = *m_paragraphStyle;
    // The defaults go in first so that the values written below have the last word.
    paragraph.setParagraphStyle(MutableParagraphStyle::defaultParagraphStyle());
    paragraph.setAlignment(m_alignment);
    paragraph.setHeadIndent(m_headIndent);
    // The head indent alone would not cover a paragraph's first line.
    paragraph.setFirstLineHeadIndent(m_headIndent);
    // By the platform's convention a negative tail indent is measured from the trailing edge, so
    // an inset of 6 is passed as -6.
    paragraph.setTailIndent(-m_tailIndent);
    paragraph.setLineBreakMode(m_lineBreakMode);
    paragraph.setTighteningFactorForTruncation(m_tighteningFactorForTruncation);
    paragraph.setAllowsDefaultTighteningForTruncation(m_allowsDefaultTighteningForTruncation);

    if (m_font) {
        normal.setFont(m_font);
        alternate.setFont(m_font);
    }
    normal.setForegroundColor(m_textColor);
    alternate.setForegroundColor(m_alternateTextColor.value_or(m_textColor));
    normal.setBaselineOffset(m_fontBaselineOffset);
    alternate.setBaselineOffset(m_fontBaselineOffset);
    normal.setUnderlineStyle(m_underlineStyle);
    alternate.setUnderlineStyle(m_underlineStyle);
    normal.setParagraphStyle(m_paragraphStyle);
    alternate.setParagraphStyle(m_paragraphStyle);
    if (m_kern) {
        normal.setKern(m_kern);
        alternate.setKern(m_kern);
    }
    normal.setShadow(m_shadow);
    // Without its own shadow the alternate title takes the normal one, as it does with the text
    // colour.
    alternate.setShadow(m_alternateShadow ? m_alternateShadow : m_shadow);
}
