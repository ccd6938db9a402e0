#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"

#include "VLCocoaPackage/CustomButtonStyle.h"

void CustomButtonStyleDefaultModifier::apply(CustomButtonStyle& style) const
{
    switch (m_case) {
    case Case::font:
        style.setFont(std::get<QFont>(m_payload));
        break;
    case Case::kern:
        style.setKern(std::get<float>(m_payload));
        break;
    case Case::baseLineOffset:
        style.setFontBaselineOffset(std::get<float>(m_payload));
        break;
    case Case::textColor:
        style.setTextColor(std::get<QColor>(m_payload));
        break;
    case Case::alternateTextColor:
        style.setAlternateTextColor(std::get<QColor>(m_payload));
        break;
    case Case::alphaValueForDisabledState:
        style.setAlphaValueForDisabledState(std::get<qreal>(m_payload));
        break;
    case Case::textMargin: {
        const auto [head, tail] = std::get<std::pair<qreal, qreal>>(m_payload);
        style.setHeadIndent(head);
        style.setTailIndent(tail);
        break;
    }
    case Case::customHeadIndent:
        style.setHeadIndent(std::get<qreal>(m_payload));
        break;
    case Case::customTailIndent:
        style.setTailIndent(std::get<qreal>(m_payload));
        break;
    case Case::tighteningFactorForTruncation:
        style.setTighteningFactorForTruncation(std::get<float>(m_payload));
        break;
    case Case::customImage:
        style.setImage(std::get<ImagePtr>(m_payload));
        break;
    case Case::customAlternateImage:
        style.setAlternateImage(std::get<ImagePtr>(m_payload));
        break;
    case Case::shadow:
        style.setShadow(std::get<Shadow>(m_payload));
        break;
    case Case::alternateShadow:
        style.setAlternateShadow(std::get<Shadow>(m_payload));
        break;
    case Case::underlineStyle:
        style.setUnderlineStyle(std::get<int>(m_payload));
        break;
    }
}
