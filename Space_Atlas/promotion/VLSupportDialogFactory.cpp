/*
 * Assembles the support dialog for this application. applicationConfigurator gathers the look, the
 * owner of the attach setting and the e-mail action into one Configurator, and
 * generateSupportDialog gives that to a new dialog owned by the caller. The e-mail action leads
 * back to PromoManager, which composes the message from the type and text it is given.
 */
#include "Space_Atlas/promotion/VLSupportDialogFactory.h"

#include "Space_Atlas/promotion/NeedToAttachProfileUserDefaults.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"
#include "platform/UserDefaults.h"

std::unique_ptr<VLSupportDialogWC> VLSupportDialogFactory::generateSupportDialog()
{
    auto dialog = std::make_unique<VLSupportDialogWC>();
    // Configured before it is handed out, so callers of this factory do not meet a bare dialog.
    dialog->setConfigurator(applicationConfigurator());
    return dialog;
}

VLSupportDialogWC::Configurator VLSupportDialogFactory::applicationConfigurator()
{
    // Shared by the cursor, the typed text and the send button's title, so the three stay the same
    // colour.
    const QColor mainText = FigmaColor(FigmaColor::text_main__100percents_).color();
    VLSupportDialogWC::Configurator c;
    c.windowCornerRadius = VCGUIConstants::popupWindowCornerRadius;
    c.controlsTop = 24;
    c.controlsLeading = 18;
    c.placeholderAttrStringStyle
        = TextStyleApplierGenerator::generate(FigmaColor::text_callout__56percents_, FigmaTextStyle::style19);
    // The nullopt merely fills the third parameter so that the fourth, the alignment, can be
    // given. The placeholder and message styles keep the default alignment.
    c.headerTitleStyle = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_,
        FigmaTextStyle::style32, std::nullopt, TextStyleApplierGenerator::TextAlignment::Center);
    c.messageLabelStyle
        = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style7);
    c.cursorColor = mainText;
    c.activeAreaBackgroundColor = Qt::transparent;
    c.textViewBackgroundColor = FigmaColor(FigmaColor::dark_4__32percents_).color();
    c.textViewTextColor = mainText;
    // The images are told apart by position alone: normal, hover, click. Swapping two would still
    // compile and show the wrong picture.
    c.sendButtonImageSet = HoverCustomButton::ImagesSet::initWithImages(Image::named("support_dialog_send"),
        Image::named("support_dialog_send_hover"), Image::named("support_dialog_send_click"));
    // Combines three modifiers, one each for the text style, the text colour and the text margins,
    // so any of them can be changed without touching the others.
    c.sendButtonStyle
        = std::make_shared<CompoundCustomButtonStyleModifier>(std::vector<CustomButtonStyleModifierPtr> {
            FigmaTextStyle(FigmaTextStyle::style1).buttonStyle(),
            std::make_shared<CustomButtonStyleDefaultModifier>(
                CustomButtonStyleDefaultModifier::textColor(mainText)),
            std::make_shared<CustomButtonStyleDefaultModifier>(
                CustomButtonStyleDefaultModifier::textMargin(10, 10)),
        });
    // Built on the standard user defaults, so the setting is not tied to one dialog object.
    c.attachProfileDataOwner
        = std::make_shared<NeedToAttachProfileUserDefaults>(platform::UserDefaults::standard());
    // The same text style as the placeholder, so the typed text keeps its font. Just the font is
    // taken from it; the colour is set separately by textViewTextColor.
    c.textViewtypingAttrs = FigmaTextStyle(FigmaTextStyle::style19).attributes().font();
    // The attach flag has no use here: the e-mail carries no report.
    c.createEmail = [](const QString& type, const QString& message, bool) {
        // The manager is looked up when the action runs, so building the configurator captures no
        // reference to it.
        PromoManager::getInstance().createEmailOfType(type, message);
    };
    c.defaultAppName = PromoManager::getAppName();
    // Made without a parent and not deleted here. Each call creates another one, so whoever
    // receives the configurator has to take it over.
    auto* background = new PopupWindowMainView(QRect(0, 0, 100, 100));
    background->setDrawHeader(true);
    background->setDrawSolidBase(true);
    // The solid border is turned off because the gradient border set next takes its place.
    background->setSolidBorder(std::nullopt);
    background->setGradientBorderConfig(PopupWindowMainView::PopupGradientBorderConfig {
        FigmaColor(FigmaColor::vcg_stroke_gradientcomponent0).color(),
        FigmaColor(FigmaColor::vcg_stroke_gradientcomponent1).color(), 1.0 });
    c.backgroundView = background;
    return c;
}
