/*
 * Builds the about window and the configurator that sets its look. The window first gets its
 * contact handler, then the configurator, then the function that opens its links. The configurator
 * gathers text styles, images, measures and flags from the application's own style and promotion
 * helpers, and can also be asked for alone.
 */
#include "Space_Atlas/promotion/AboutFactory.h"

#include "Space_Atlas/promotion/BrowserLink.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/VCGLink.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"
#include "VLCommonCocoaControls/PopupWindowBackgroundVC.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"

namespace {

// Derives three image names from one: "about_button" gives "about_button", "about_button_hover"
// and "about_button_click". A new button therefore needs all three under these names.
HoverCustomButton::ImagesSet aboutImages(const QString& name)
{
    return HoverCustomButton::ImagesSet::initWithImages(Image::named(name),
        Image::named(name + QStringLiteral("_hover")), Image::named(name + QStringLiteral("_click")));
}

} // namespace

std::unique_ptr<VLAboutWC> AboutFactory::generateAbout(std::function<void()> contactUs)
{
    auto about = std::make_unique<VLAboutWC>();
    // The wrapper lets a caller pass an empty function: the press then does nothing, whereas
    // calling an empty std::function directly would throw.
    about->setOnContactUs([contactUs = std::move(contactUs)] {
        if (contactUs)
            contactUs();
    });
    about->setConfigurator(applicationConfigurator());
    // Without a browser the links name their address instead of doing nothing.
    about->setUrlOpener([](const QUrl& url) { BrowserLink::open(url); });
    return about;
}

VLAboutWC::Configurator AboutFactory::applicationConfigurator()
{
    const QColor mainText = FigmaColor(FigmaColor::text_main__100percents_).color();
    VLAboutWC::Configurator c;
    c.cornerRadius = VCGUIConstants::popupWindowCornerRadius;
    // Without a known version the label's text is empty.
    c.getAppReleaseVersionWithBuildNumber
        = PromoManager::getAppReleaseVersionWithBuildNumber().value_or(QString());
    c.aboutLogoLabelTitle
        = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style31);
    c.aboutVersionLabel = TextStyleApplierGenerator::generate(
        FigmaColor::text_caption1__92percents_, FigmaTextStyle::style17);
    c.aboutCopyrightLabel
        = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style22);
    c.dialogHeaderTitle
        = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style32);
    c.buttonsImagesSet = aboutImages(QStringLiteral("about_button"));
    // Three modifiers act as one: the text style, the main text colour and text margins of 10 and
    // 10.
    c.button1Style
        = std::make_shared<CompoundCustomButtonStyleModifier>(std::vector<CustomButtonStyleModifierPtr> {
            FigmaTextStyle(FigmaTextStyle::style2).buttonStyle(),
            std::make_shared<CustomButtonStyleDefaultModifier>(
                CustomButtonStyleDefaultModifier::textColor(mainText)),
            std::make_shared<CustomButtonStyleDefaultModifier>(
                CustomButtonStyleDefaultModifier::textMargin(10, 10)),
        });
    // Unlike the first button, this one gets the link colour and no margins of its own.
    c.button2Style
        = std::make_shared<CompoundCustomButtonStyleModifier>(std::vector<CustomButtonStyleModifierPtr> {
            FigmaTextStyle(FigmaTextStyle::style24).buttonStyle(),
            std::make_shared<CustomButtonStyleDefaultModifier>(
                CustomButtonStyleDefaultModifier::textColor(FigmaColor(FigmaColor::blue_link).color())),
        });
    // Only the background's view lives on, in the about window; its controller goes with it.
    auto* background = new PopupWindowBackgroundVC;
    QWidget* backgroundView = background->view();
    // As a QObject child the controller is deleted together with the view, so nothing else may
    // delete it. Each call makes a new background, so configurators from separate calls do not
    // share one.
    background->setParent(backgroundView);
    c.backgroundView = backgroundView;
    c.separatorsColor = FigmaColor(FigmaColor::dark_3__24percents_).color();
    c.companyIcon = Image::named(QStringLiteral("about_logo"));
    c.faceBookIcon = aboutImages(QStringLiteral("about_facebook"));
    c.youtubeIcon = aboutImages(QStringLiteral("about_youtube"));
    c.twitterIcon = aboutImages(QStringLiteral("about_twitter"));
    c.controlsLeading = 27;
    c.controlsTop = 18;
    // When the raw value 8 matches no link, the address keeps the configurator's default.
    if (const auto uninstall = VCGLink::fromRawValue(8))
        c.howUninstallURL = uninstall->url();
    c.bottomButtonsStackRightWidth = 38;
    c.titleTopDistance = 9;
    // The handler for this is installed in generateAbout, not here, so a window configured
    // directly from this function needs one set separately.
    c.haveContactUsWindow = true;
    c.showOnlyTermsAndConditions = false;
    c.defaultAppName = PromoManager::getAppName();
    c.aboutLinkSource = VLAboutLinkSource::vcg;
    // Hides the link whether or not an uninstall address was found above.
    c.isHiddenHowToUninstallLink = true;
    c.shouldHideCreditsLink = true;
    return c;
}
