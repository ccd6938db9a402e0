#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCocoaPackage/WindowWithCustomControls.h"
#include "VLCommonCocoaControls/AboutVelmoraBtn.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/CustomSeparator.h"
#include "VLCommonCocoaControls/VLAboutConfigurator.h"

#include <QPointer>

class QBoxLayout;

// The about window's views, built in code: a header with the title; the application's name,
// version and copyright beside the maker's logo; three social buttons; a row of products,
// credits and contact-us buttons between two separators; and a row of legal links at the
// bottom. The look of a configurator goes onto them, and the two rows drop the buttons it
// leaves out. The window owns the views.
class VLAboutWindowViews {
public:
    VLAboutWindowViews();
    ~VLAboutWindowViews();
    VLAboutWindowViews(const VLAboutWindowViews&) = delete;
    VLAboutWindowViews& operator=(const VLAboutWindowViews&) = delete;

    WindowWithCustomControls* window() const { return m_window; }

    // The configurator's look and rows, for the application called `appName`.
    void applyLook(const VLAboutConfigurator& c, const QString& appName);

    AttributedTextLabel* titleNameLabel() const { return m_titleNameLabel; }
    AttributedTextLabel* logoLabel() const { return m_logoLabel; }
    AttributedTextLabel* versionLabel() const { return m_versionLabel; }
    AttributedTextLabel* copyrightLabel() const { return m_copyrightLabel; }
    HoverCustomButton* aboutVelmoraProductsButton() const { return m_aboutVelmoraProductsButton; }
    HoverCustomButton* aboutCreditsButton() const { return m_aboutCreditsButton; }
    HoverCustomButton* aboutContactUsButton() const { return m_aboutContactUsButton; }
    CustomButton* termsConditionsButton() const { return m_termsConditionsButton; }
    CustomButton* privacyPolicyButton() const { return m_privacyPolicyButton; }
    CustomButton* howUninstallButton() const { return m_howUninstallButton; }
    AboutVelmoraBtn* velmoraIcon() const { return m_velmoraIcon; }
    HoverCustomButton* faceBookIcon() const { return m_faceBookIcon; }
    HoverCustomButton* youtubeIcon() const { return m_youtubeIcon; }
    HoverCustomButton* twitterIcon() const { return m_twitterIcon; }
    qreal bottomButtonsStackRightWidth() const { return m_bottomButtonsStackRightWidth; }
    qreal stackViewCentering() const { return m_stackViewCentering; }
    bool bottomStackFillsEqually() const { return m_bottomStackFillsEqually; }
    int bottomStackSpacing() const;

private:
    void build();
    void setTitles();
    void applyButtonLooks(const VLAboutConfigurator& c);
    void applyRows(const VLAboutConfigurator& c);
    void layoutBottomRow();
    static void applySocialImages(HoverCustomButton* button, const VLAboutWCButtonImageContent& content);

    QPointer<WindowWithCustomControls> m_window;
    QPointer<QWidget> m_backgroundView;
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
    qreal m_stackViewCentering = 0;
    bool m_bottomStackFillsEqually = false;
};
