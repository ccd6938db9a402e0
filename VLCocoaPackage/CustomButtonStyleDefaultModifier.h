/*
 * Carries one style change as a tag and a value, from a named factory to apply(). Each factory
 * fixes which payload type goes with its case, and the private constructor keeps callers from
 * pairing them otherwise. With no setters, a modifier can be applied to several styles with the
 * same result.
 */
#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/Image.h"
#include "VLCocoaPackage/Shadow.h"

#include <QColor>
#include <QFont>

#include <utility>
#include <variant>

// The ready-made modifiers: each case writes one or two fields of the style. None sets a
// field to none except the image cases given no image.
class CustomButtonStyleDefaultModifier : public CustomButtonStyleModifier {
public:
    // The tag alone tells apply() how to read the payload. A new case needs both a factory and a
    // branch there that agree on the type.
    enum class Case {
        font,
        kern,
        baseLineOffset,
        textColor,
        alternateTextColor,
        alphaValueForDisabledState,
        textMargin,
        customHeadIndent,
        customTailIndent,
        tighteningFactorForTruncation,
        customImage,
        customAlternateImage,
        shadow,
        alternateShadow,
        underlineStyle,
    };

    static CustomButtonStyleDefaultModifier font(const QFont& font) { return { Case::font, font }; }
    // The argument's exact type picks the variant alternative. Taking a qreal here would store a
    // double in a default Qt build, and apply(), which asks for a float, would throw.
    static CustomButtonStyleDefaultModifier kern(float kern) { return { Case::kern, kern }; }
    static CustomButtonStyleDefaultModifier baseLineOffset(float offset)
    {
        return { Case::baseLineOffset, offset };
    }
    static CustomButtonStyleDefaultModifier textColor(const QColor& color)
    {
        return { Case::textColor, color };
    }
    static CustomButtonStyleDefaultModifier alternateTextColor(const QColor& color)
    {
        return { Case::alternateTextColor, color };
    }
    static CustomButtonStyleDefaultModifier alphaValueForDisabledState(qreal alpha)
    {
        return { Case::alphaValueForDisabledState, alpha };
    }
    // Both values are given as positive insets; the text style negates the tail when it fills the
    // paragraph style.
    static CustomButtonStyleDefaultModifier textMargin(qreal head, qreal tail)
    {
        return { Case::textMargin, std::pair(head, tail) };
    }
    // Leaves the tail indent as it is, unlike textMargin().
    static CustomButtonStyleDefaultModifier customHeadIndent(qreal indent)
    {
        return { Case::customHeadIndent, indent };
    }
    static CustomButtonStyleDefaultModifier customTailIndent(qreal indent)
    {
        return { Case::customTailIndent, indent };
    }
    static CustomButtonStyleDefaultModifier tighteningFactorForTruncation(float factor)
    {
        return { Case::tighteningFactorForTruncation, factor };
    }
    static CustomButtonStyleDefaultModifier customImage(ImagePtr image)
    {
        return { Case::customImage, image };
    }
    static CustomButtonStyleDefaultModifier customAlternateImage(ImagePtr image)
    {
        return { Case::customAlternateImage, image };
    }
    static CustomButtonStyleDefaultModifier shadow(const Shadow& shadow) { return { Case::shadow, shadow }; }
    static CustomButtonStyleDefaultModifier alternateShadow(const Shadow& shadow)
    {
        return { Case::alternateShadow, shadow };
    }
    // A TextAttributes::UnderlineStyle mask.
    static CustomButtonStyleDefaultModifier underlineStyle(int mask)
    {
        return { Case::underlineStyle, mask };
    }

    Case modifierCase() const { return m_case; }
    void apply(CustomButtonStyle& style) const override;

private:
    using Payload = std::variant<QFont, float, qreal, QColor, std::pair<qreal, qreal>, ImagePtr, Shadow, int>;
    // Private so that only the factories choose a case and its payload.
    CustomButtonStyleDefaultModifier(Case modifierCase, Payload payload)
        : m_case(modifierCase)
        , m_payload(std::move(payload))
    {
    }

    Case m_case;
    // Must hold the type that apply() reads for m_case. Float and qreal are separate alternatives,
    // as qreal is normally double; if they were one type, std::get by type would not compile.
    Payload m_payload;
};
