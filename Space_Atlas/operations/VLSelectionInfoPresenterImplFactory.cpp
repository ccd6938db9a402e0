/*
 * Assembles the selection footer's presenter in two steps: a configurator is filled with text
 * styles, colours and measures, then the presenter made from it receives its size formatter and
 * count limit. Nothing is cached, so each call gives an independent presenter.
 */
#include "Space_Atlas/operations/VLSelectionInfoPresenterImplFactory.h"

#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"

namespace {

// The largest count shown as a number. The narrow value style is sized for the text this limit
// leads to, so a higher limit needs that size checked again.
constexpr std::int64_t maxDisplayableCount = 9999;
constexpr int alternativeValueSize = 19;

// The raw value must be one that fromRawValue knows, since the result is dereferenced unchecked;
// 12 and 16 are the values used below.
FigmaTextStyle textStyle(int rawValue)
{
    return *FigmaTextStyle::fromRawValue(rawValue);
}

} // namespace

VLSelectionInfoUIConfigurator VLSelectionInfoPresenterImplFactory::configurator()
{
    using Alignment = TextStyleApplierGenerator::TextAlignment;
    const FigmaColor callout = FigmaColor::text_callout__56percents_;
    VLSelectionInfoUIConfigurator configurator;
    // The two value styles differ in size alone, 28 against 19, so a change of font, weight or
    // spacing belongs in both.
    configurator.valueStyle
        = TextStyleApplierGenerator::generateWithFont(FigmaColor(FigmaColor::text_10).color(),
            TextStyleData::makeFont(QStringLiteral("Azeret Mono"), FigmaFontWeight::medium, 28), 0.38f,
            std::nullopt, Alignment::Center);
    // Counts of two digits and more, up to the widest (">9999"), in a size that fits the
    // count's half of the capsule.
    configurator.alternativeValueStyle
        = TextStyleApplierGenerator::generateWithFont(FigmaColor(FigmaColor::text_10).color(),
            TextStyleData::makeFont(QStringLiteral("Azeret Mono"), FigmaFontWeight::medium, alternativeValueSize),
            0.38f, std::nullopt, Alignment::Center);
    configurator.metrixStyle
        = TextStyleApplierGenerator::generate(callout, textStyle(12), std::nullopt, Alignment::Left);
    configurator.stateStyle
        = TextStyleApplierGenerator::generate(callout, textStyle(16), std::nullopt, Alignment::Left);
    configurator.borderWidth = 1.0;
    configurator.fillColor = FigmaColor(FigmaColor::dark_3__24percents_).color();
    configurator.cornerRadius = 14.0;
    const QColor stroke = FigmaColor(FigmaColor::stroke_dark).color();
    // One colour fills both stroke entries and the border, so changing it changes all three.
    configurator.strokeColors = { stroke, stroke };
    configurator.borderColor = stroke;
    return configurator;
}

std::shared_ptr<VLSelectionInfoPresenterImpl>
VLSelectionInfoPresenterImplFactory::generateSelectionInfoPresenter()
{
    auto presenter = VLSelectionInfoPresenterImpl::create(configurator());
    presenter->setSizeConverter(
        [](std::int64_t bytes) { return Geometrics::convertToStringFromFileSize(bytes); });
    presenter->setMaxDisplayableCount(maxDisplayableCount);
    return presenter;
}
