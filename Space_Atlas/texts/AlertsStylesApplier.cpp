/*
 * Assembles the look of the application's alerts and hands it to the shared alerts manager.
 * makeAlertWindowConfig() gathers text styles, button images and colours into one config, using
 * the small helpers above it. The background view and the window set-up go in as functions, to be
 * run for a window later, while images and the checkbox title are made at once.
 */
#include "Space_Atlas/texts/AlertsStylesApplier.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/DisableTitledFor10_14.h"
#include "VLCommonCocoaControls/ApplicationIconImage.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"
#include "VLCommonCocoaControls/VLAlertsManager.h"
#include "VLCommonCocoaControls/WindowAppearance.h"

#include <QWidget>

namespace {

using DefaultModifier = CustomButtonStyleDefaultModifier;

CustomButtonStyleModifierPtr modifier(const DefaultModifier& value)
{
    // Copies the value to the heap, so the pointer outlives the temporary it was made from.
    return std::make_shared<const DefaultModifier>(value);
}

std::shared_ptr<const AttributedStringGenerator> textStyle(FigmaTextStyle style, FigmaColor color)
{
    auto bridge = std::make_shared<MarkupBridge>();
    // Set under the default tag, so the style covers text that carries no tag of its own.
    bridge->applyFigmaStyleOptionalColor(style, color, MarkupBridge::defaultTagString());
    return bridge;
}

HoverCustomButton::ImagesSet buttonImages(const QString& name)
{
    // Each button needs three images: "alert_window_b1_button" asks for that name with "_active",
    // "_hover" and "_pressed" added.
    return HoverCustomButton::ImagesSet::initWithImages(Image::named(name + QStringLiteral("_active")),
        Image::named(name + QStringLiteral("_hover")), Image::named(name + QStringLiteral("_pressed")));
}

QWidget* makeBackgroundView()
{
    // Made without a parent, so whoever calls this takes ownership. The rectangle is only a
    // starting size.
    auto* view = new PopupWindowMainView(QRect(0, 0, 100, 100));
    view->setDrawHeader(false);
    view->setDrawSolidBase(true);
    view->setCornerRadius(VCGUIConstants::alertCornerRadius);
    return view;
}

void prepareWindow(QWidget* window)
{
    Tabs::disableTitledFor10_14(window);
    // A widget has no layer border to clear: its content view draws none.
    WindowAppearance::setBackgroundColor(window, Qt::transparent);
    // The transparent background and the non-opaque window belong together: an opaque window would
    // fill the area outside the view's rounded corners.
    WindowAppearance::setOpaque(window, false);
    WindowAppearance::setHasShadow(window, true);
    WindowAppearance::setTitlebarAppearsTransparent(window, true);
}

} // namespace

void AlertsStylesApplier::applyStylesToAlerts() const
{
    // Replaces the styles on the shared manager, so this has to run before the alerts that are
    // meant to use them.
    VLAlertsManager::shared().setStyles(makeAlertWindowConfig());
}

VLCustomAlertWindowConfig AlertsStylesApplier::makeAlertWindowConfig() const
{
    const QString checkboxTitle = AlertWindowSuppressionButtonConfig::defaultTitle();
    // Converted here, because the suppression button takes a finished attributed string; its
    // wording is therefore fixed when the config is built. No kern is given, so the style's own
    // kern and correction apply.
    const AttributedString checkboxAttributedTitle
        = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style21,
            std::nullopt, TextStyleApplierGenerator::TextAlignment::Left,
            TextStyleApplierGenerator::LineBreakMode::ByTruncatingTail)
              ->convertString(checkboxTitle);
    const ImagePtr box = Image::named(QStringLiteral("box"));
    const ImagePtr check = Image::named(QStringLiteral("check"));

    // These two are passed on as generators rather than strings, since the message and informative
    // texts are not known yet.
    const auto messageStyle = textStyle(FigmaTextStyle::style26, FigmaColor::text_main__100percents_);
    const auto informativeStyle = textStyle(FigmaTextStyle::style6, FigmaColor::text_caption2__78percents_);

    // Both buttons share this one modifier, so a change here reaches the main and the standard
    // button alike; they differ only in their images.
    const CustomButtonStyleModifierPtr buttonText = CompoundCustomButtonStyleModifier::initWithModifiers({
        FigmaTextStyle(FigmaTextStyle::style2).buttonStyle(),
        modifier(DefaultModifier::textColor(FigmaColor(FigmaColor::text_main__100percents_).color())),
        modifier(DefaultModifier::textMargin(25.0, 25.0)),
        modifier(DefaultModifier::baseLineOffset(0.5f)),
    });
    const VLCustomAlertButtonConfig mainButton { buttonText,
        buttonImages(QStringLiteral("alert_window_b1_button")) };
    const VLCustomAlertButtonConfig standardButton { buttonText,
        buttonImages(QStringLiteral("alert_window_e1_button")) };

    // Links have their own text style, colour and narrower margins, 5 against 25, and take no
    // images.
    const CustomButtonStyleModifierPtr linkText = CompoundCustomButtonStyleModifier::initWithModifiers({
        FigmaTextStyle(FigmaTextStyle::style24).buttonStyle(),
        modifier(DefaultModifier::textColor(FigmaColor(FigmaColor::blue_link).color())),
        modifier(DefaultModifier::textMargin(5.0, 5.0)),
    });

    // makeBackgroundView and prepareWindow are passed uncalled. Calling makeBackgroundView here
    // would create a single widget, which could not sit in two alert windows at once.
    return VLCustomAlertWindowConfig(ApplicationIconImage::image(), messageStyle, informativeStyle,
        mainButton, standardButton, makeBackgroundView, prepareWindow,
        AlertWindowSuppressionButtonConfig { checkboxAttributedTitle, box, check },
        AlertWindowLinkButtonConfig { linkText });
}
