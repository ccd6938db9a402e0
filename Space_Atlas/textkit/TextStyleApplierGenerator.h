#pragma once

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "VLCocoaPackage/TextAttributes.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>

#include <memory>
#include <optional>

// Ready stylers whose default style carries a design text style: the usual way a view gets
// its styled text. Each call makes a new styler, owned by the caller.
class TextStyleApplierGenerator {
public:
    using TextAlignment = TextAttributes::TextAlignment;
    using LineBreakMode = TextAttributes::LineBreakMode;

    static constexpr TextAlignment generateDefaultAlignment = TextAlignment::Left;
    static constexpr LineBreakMode generateDefaultLineBreakMode = LineBreakMode::ByTruncatingTail;
    static constexpr TextAlignment generateWithColorDefaultAlignment = TextAlignment::Left;
    static constexpr LineBreakMode generateWithColorDefaultLineBreakMode = LineBreakMode::ByTruncatingTail;
    static constexpr LineBreakMode paragraphStyleDefaultLineBreakMode = LineBreakMode::ByWordWrapping;

    // Without an explicit kern the style's own kern plus its kern correction applies.
    static std::shared_ptr<MarkupBridge> generate(FigmaColor color, FigmaTextStyle style,
        std::optional<float> kern = std::nullopt, TextAlignment alignment = generateDefaultAlignment,
        LineBreakMode lineBreakMode = generateDefaultLineBreakMode);
    static std::shared_ptr<MarkupBridge> generateWithColor(const QColor& color, FigmaTextStyle style,
        std::optional<float> kern = std::nullopt, TextAlignment alignment = generateWithColorDefaultAlignment,
        LineBreakMode lineBreakMode = generateWithColorDefaultLineBreakMode);
    static std::shared_ptr<MarkupBridge> generateWithFont(const QColor& color, const QFont& font,
        std::optional<float> kern, std::optional<double> lineHeight,
        TextAlignment alignment = generateDefaultAlignment,
        LineBreakMode lineBreakMode = generateDefaultLineBreakMode);

    // The system's default paragraph with the alignment, the line-break mode and, when given,
    // a fixed line height (design points).
    static QTextBlockFormat paragraphStyle(TextAlignment alignment, std::optional<double> lineHeight,
        LineBreakMode lineBreakMode = paragraphStyleDefaultLineBreakMode);
};
