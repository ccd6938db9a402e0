#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCocoaPackage/WindowWithCustomControls.h"
#include "VLCommonCocoaControls/AboutVelmoraBtn.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/CustomSeparator.h"
#include "VLCommonCocoaControls/VLAboutLinkSource.h"
#include "foundation/AttributedStringGenerator.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QBoxLayout;

// How a social button gets its images: one image for every state, or a set per state.
using VLAboutWCButtonImageContent = std::variant<ImagePtr, HoverCustomButton::ImagesSet>;

// The about window: the application's name and version, the maker's copyright and logo,
// three social buttons, the products, credits and contact-us buttons and a row of legal
// links. Everything that differs between applications comes in one configurator.
class VLAboutWC : public QObject {
public:
    struct Configurator {
        qreal cornerRadius = 0;
        QString getAppReleaseVersionWithBuildNumber;
        std::shared_ptr<AttributedStringGenerator> aboutLogoLabelTitle;
        std::shared_ptr<AttributedStringGenerator> aboutVersionLabel;
        std::shared_ptr<AttributedStringGenerator> aboutCopyrightLabel;
        std::shared_ptr<AttributedStringGenerator> dialogHeaderTitle;
        HoverCustomButton::ImagesSet buttonsImagesSet;
        CustomButtonStyleModifierPtr button1Style;
        CustomButtonStyleModifierPtr button2Style;
        QPointer<QWidget> backgroundView;
        QColor separatorsColor;
        ImagePtr companyIcon;
        std::optional<HoverCustomButton::ImagesSet> companyIconSet;
        VLAboutWCButtonImageContent faceBookIcon;
        VLAboutWCButtonImageContent youtubeIcon;
        VLAboutWCButtonImageContent twitterIcon;
        qreal controlsLeading = 0;
        qreal controlsTop = 0;
        std::optional<QUrl> howUninstallURL;
        qreal bottomButtonsStackRightWidth = 0;
        CustomSeparator::DrawBody separatorDrawBody;
        qreal titleTopDistance = 0;
        bool haveContactUsWindow = true;
        bool showOnlyTermsAndConditions = false;
        std::optional<QString> defaultAppName;
        VLAboutLinkSource aboutLinkSource = VLAboutLinkSource::vcg;
        bool isHiddenHowToUninstallLink = false;
        bool shouldHideCreditsLink = false;
    };

    VLAboutWC();
    ~VLAboutWC() override;

    WindowWithCustomControls* window() const { return m_window; }
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);
    const std::function<void()>& onContactUs() const { return m_onContactUs; }
    void setOnContactUs(std::function<void()> action) { m_onContactUs = std::move(action); }
    const QString& appReleaseVersionWithBuildNumber() const { return m_appReleaseVersionWithBuildNumber; }
    void setAppReleaseVersionWithBuildNumber(const QString& version);
    QWidget* backgroundView() const { return m_backgroundView; }
    // Opens an address; the default browser by default. Tests record instead.
    void setUrlOpener(std::function<void(const QUrl&)> opener) { m_urlOpener = std::move(opener); }

    void showWindow();
    void applyConfigurator();
    void updateVersionLabel();
    void openProductsPage();
    void openCreditsPage();
    void performContactUs();
    void openMainPage();
    void openHowToUninstall();
    void facebookButtonPressed();
    void youtubeButtonPressed();
    void twitterButtonPressed();
    void termsConditionsButtonPressed();
    void privacyPolicyButtonPressed();
    void closeWindow();

    // Outlets.
    AttributedTextLabel* titleNameLabel() const { return m_titleNameLabel; }
    AttributedTextLabel* logoLabel() const { return m_logoLabel; }
    AttributedTextLabel* versionLabel() const { return m_versionLabel; }
    AttributedTextLabel* copyrightLabel() const { return m_copyrightLabel; }
    HoverCustomButton* aboutVelmoraProductsButton() const { return m_aboutVelmoraProductsButton; }
    HoverCustomButton* aboutCreditsButton() const { return m_aboutCreditsButton; }
    HoverCustomButton* aboutContactUsButton() const { return m_aboutContactUsButton; }
    QWidget* bottomStackView() const { return m_bottomStackView; }
    CustomButton* termsConditionsButton() const { return m_termsConditionsButton; }
    CustomButton* privacyPolicyButton() const { return m_privacyPolicyButton; }
    CustomButton* howUninstallButton() const { return m_howUninstallButton; }
    CustomSeparator* delimiterColoredView() const { return m_delimiterColoredView; }
    CustomSeparator* delimiterColoredViewDown() const { return m_delimiterColoredViewDown; }
    AboutVelmoraBtn* velmoraIcon() const { return m_velmoraIcon; }
    HoverCustomButton* faceBookIcon() const { return m_faceBookIcon; }
    HoverCustomButton* youtubeIcon() const { return m_youtubeIcon; }
    HoverCustomButton* twitterIcon() const { return m_twitterIcon; }
    QWidget* informativeButtonsStackView() const { return m_informativeButtonsStackView; }
    qreal bottomButtonsStackRightWidth() const { return m_bottomButtonsStackRightWidth; }
    qreal stackViewCentering() const { return m_stackViewCentering; }
    bool bottomStackFillsEqually() const { return m_bottomStackFillsEqually; }
    int bottomStackSpacing() const;

private:
    void buildWindow();
    void openAddress(const QString& address);
    QString appName() const;
    void applySocialImages(HoverCustomButton* button, const VLAboutWCButtonImageContent& content);
    void layoutBottomRow();

    QPointer<WindowWithCustomControls> m_window;
    std::optional<Configurator> m_configurator;
    std::function<void()> m_onContactUs;
    QString m_appReleaseVersionWithBuildNumber;
    QPointer<QWidget> m_backgroundView;
    std::function<void(const QUrl&)> m_urlOpener;

    QWidget* m_headerView = nullptr;
    QWidget* m_backgroundContainerView = nullptr;
    AttributedTextLabel* m_titleNameLabel = nullptr;
    AttributedTextLabel* m_logoLabel = nullptr;
    AttributedTextLabel* m_versionLabel = nullptr;
    AttributedTextLabel* m_copyrightLabel = nullptr;
    HoverCustomButton* m_aboutVelmoraProductsButton = nullptr;
    QPointer<HoverCustomButton> m_aboutCreditsButton;
    HoverCustomButton* m_aboutContactUsButton = nullptr;
    QWidget* m_bottomStackView = nullptr;
    QBoxLayout* m_bottomStack = nullptr;
    QBoxLayout* m_informativeStack = nullptr;
    CustomButton* m_termsConditionsButton = nullptr;
    CustomButton* m_privacyPolicyButton = nullptr;
    QPointer<CustomButton> m_howUninstallButton;
    CustomSeparator* m_delimiterColoredView = nullptr;
    CustomSeparator* m_delimiterColoredViewDown = nullptr;
    AboutVelmoraBtn* m_velmoraIcon = nullptr;
    HoverCustomButton* m_faceBookIcon = nullptr;
    HoverCustomButton* m_youtubeIcon = nullptr;
    HoverCustomButton* m_twitterIcon = nullptr;
    QWidget* m_informativeButtonsStackView = nullptr;
    qreal m_bottomButtonsStackRightWidth = 0;
    qreal m_titleTopDistance = 0;
    qreal m_stackViewCentering = 0;
    bool m_bottomStackFillsEqually = false;
};
