/*
 * Builds a privacy-policy window controller that is ready to show. generatePrivacyPolicy gathers
 * colours, images, button styles and text styles in one Configurator and hands it to the
 * controller as the last step. The helpers below turn a text style or an image base name into what
 * a button needs, and makeDescriptionTextStyle supplies the styled description with its links.
 * Nothing is kept between calls, so a second call makes a second controller with its own
 * background and styles.
 */
#include "Space_Atlas/app/PrivacyPolicyFactory.h"

#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"
#include "VLCommonCocoaControls/VLPrivacyPolicyWindowController.h"
#include "VLCommonCocoaControls/VLPrivacyPolicyWindowControllerLinks.h"

namespace {

// The text style's own modifier comes first in the list and the text colour second; a swap could
// change which of them has the last word.
CustomButtonStyleModifierPtr buttonStyle(FigmaTextStyle style)
{
    return CompoundCustomButtonStyleModifier::initWithModifiers({ style.buttonStyle(),
        CompoundCustomButtonStyleModifier::fromDefaultModifiers({ CustomButtonStyleDefaultModifier::textColor(
            FigmaColor(FigmaColor::text_main__100percents_).color()) }) });
}

// One base name yields three lookups: "privacy_policy_quit_btn" also asks for
// "privacy_policy_quit_btn_hover" and "privacy_policy_quit_btn_click". Renaming an image means
// renaming all three.
HoverCustomButton::ImagesSet imagesSet(const QString& name)
{
    return HoverCustomButton::ImagesSet::initWithImages(Image::named(name),
        Image::named(name + QStringLiteral("_hover")), Image::named(name + QStringLiteral("_click")));
}

} // namespace

std::shared_ptr<VLPrivacyPolicyWindowController> PrivacyPolicyFactory::generatePrivacyPolicy()
{
    auto controller = std::make_shared<VLPrivacyPolicyWindowController>();
    // The result is dropped; the window is asked for before the configurator is set, and this
    // order should be kept.
    controller->window();

    // Has no Qt parent here, and its pointer leaves only through backgroundView below; this
    // function neither keeps nor deletes it.
    auto* background = new PopupWindowMainView;
    background->setDrawHeader(false);
    background->setBgStyleType(PopupWindowBackgroundStyle::style_2);
    // Nothing blurs what lies behind the window here: a solid base keeps the text readable.
    background->setDrawSolidBase(true);

    VLPrivacyPolicyWindowController::Configurator configurator;
    configurator.defaultAppName = PromoManager::getAppName();
    configurator.quitButtonStyle = buttonStyle(FigmaTextStyle::style1);
    configurator.acceptButtonStyle = buttonStyle(FigmaTextStyle::style6);
    configurator.centralBackgroundViewColor = Qt::transparent;
    configurator.bottomBackgroundViewColor = FigmaColor(FigmaColor::dark_3__24percents_).color();
    configurator.separatorColor = FigmaColor(FigmaColor::dark_3__24percents_).color();
    configurator.bgImage = Image::named(QStringLiteral("privacy_policy_bg"));
    configurator.titleLabelStyle = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_,
        FigmaTextStyle::style31, std::nullopt, TextStyleApplierGenerator::TextAlignment::Center);
    configurator.buttonsTitleTextViewContainerTextStyle = makeDescriptionTextStyle();
    configurator.linkColor = FigmaColor(FigmaColor::blue_link).color();
    configurator.windowCornerRadius = VCGUIConstants::popupWindowCornerRadius;
    configurator.backgroundView = background;
    configurator.quitButtonImageSet = imagesSet(QStringLiteral("privacy_policy_quit_btn"));
    configurator.acceptButtonImageSet = imagesSet(QStringLiteral("privacy_policy_accept_btn"));
    configurator.descriptionTopDistance = 13;
    configurator.bottomBarOpacity = 1;
    // Moved, not copied: the configurator must not be read after this line.
    controller->setConfigurator(std::move(configurator));
    return controller;
}

std::shared_ptr<MarkupBridge> PrivacyPolicyFactory::makeDescriptionTextStyle()
{
    auto bridge = std::make_shared<MarkupBridge>();
    const QString whole = MarkupBridge::defaultTagString();
    bridge->applyFigmaStyleOptionalColor(
        FigmaTextStyle::style10, FigmaColor::text_caption1__92percents_, whole);
    bridge->setParagraphStyle(
        TextStyleApplierGenerator::paragraphStyle(TextStyleApplierGenerator::TextAlignment::Center, 20.0),
        whole);
    // The description text has to mark its two phrases with exactly these tag names, or the link
    // style and the addresses find nothing to apply to.
    const QString privacyTag = QStringLiteral("privacyPolicyLinkTag");
    const QString termsTag = QStringLiteral("termsOfServiceLinkTag");
    for (const QString& tag : { privacyTag, termsTag })
        bridge->applyFigmaStyleOptionalColor(FigmaTextStyle::style24, FigmaColor::blue_link, tag);
    const auto privacy
        = VLPrivacyPolicyWindowControllerLinks(VLPrivacyPolicyWindowControllerLinks::privacyPolicy).url();
    const auto terms
        = VLPrivacyPolicyWindowControllerLinks(VLPrivacyPolicyWindowControllerLinks::termsConditions).url();
    // Both or neither: when just one address can be made, neither phrase is linked, though both
    // keep the link colour given in the loop above.
    if (privacy && terms) {
        bridge->setLink(*privacy, privacyTag);
        bridge->setLink(*terms, termsTag);
    }
    return bridge;
}
