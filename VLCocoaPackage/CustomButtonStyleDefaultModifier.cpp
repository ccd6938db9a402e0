/*
 * Writes a modifier's payload into the style fields its case stands for. The case selects both the
 * setter and the variant alternative to read, and std::get throws std::bad_variant_access when the
 * stored type differs, so each branch must read exactly the type its factory stored.
 */
#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"

#include "VLCocoaPackage/CustomButtonStyle.h"

void CustomButtonStyleDefaultModifier::apply(CustomButtonStyle& style) const
{
    // There is no default branch: a case added without a branch here would leave the style
    // unchanged.
    switch (m_case) {
    case Case::font:
        style.text().setFont(std::get<QFont>(m_payload));
        break;
    case Case::kern:
        style.text().setKern(std::get<float>(m_payload));
        break;
    case Case::baseLineOffset:
        style.text().setFontBaselineOffset(std::get<float>(m_payload));
        break;
    case Case::textColor:
        style.text().setTextColor(std::get<QColor>(m_payload));
        break;
    case Case::alternateTextColor:
        style.text().setAlternateTextColor(std::get<QColor>(m_payload));
        break;
    case Case::alphaValueForDisabledState:
        style.setAlphaValueForDisabledState(std::get<qreal>(m_payload));
        break;
    // Replaces both indents, so order matters between modifiers: textMargin(4, 6) followed by
    // customHeadIndent(10) leaves 10 and 6, while the reverse order leaves 4 and 6.
    case Case::textMargin: {
        const auto [head, tail] = std::get<std::pair<qreal, qreal>>(m_payload);
        style.text().setHeadIndent(head);
        style.text().setTailIndent(tail);
        break;
    }
    case Case::customHeadIndent:
        style.text().setHeadIndent(std::get<qreal>(m_payload));
        break;
    case Case::customTailIndent:
        style.text().setTailIndent(std::get<qreal>(m_payload));
        break;
    case Case::tighteningFactorForTruncation:
        style.text().setTighteningFactorForTruncation(std::get<float>(m_payload));
        break;
    case Case::customImage:
        style.setImage(std::get<ImagePtr>(m_payload));
        break;
    case Case::customAlternateImage:
        style.setAlternateImage(std::get<ImagePtr>(m_payload));
        break;
    case Case::shadow:
        style.text().setShadow(std::get<Shadow>(m_payload));
        break;
    case Case::alternateShadow:
        style.text().setAlternateShadow(std::get<Shadow>(m_payload));
        break;
    case Case::underlineStyle:
        style.text().setUnderlineStyle(std::get<int>(m_payload));
        break;
    }
}
