/*
 * Holds plain values that one application hands to the about window, with no behaviour of its own.
 * VLAboutWC keeps them in an optional, VLAboutWindowViews reads the looks and row choices when
 * they are applied, and VLAboutLinkActions reads the link choices at the moment of a click. A text
 * generator left null leaves its label as it is.
 */
#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/CustomSeparator.h"
#include "VLCommonCocoaControls/VLAboutLinkSource.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <QColor>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>
#include <variant>

// How a social button gets its images: one image for every state, or a set per state.
using VLAboutWCButtonImageContent = std::variant<ImagePtr, HoverCustomButton::ImagesSet>;

// Everything of the about window that differs between applications.
struct VLAboutConfigurator {
    qreal cornerRadius = 0;
    QString getAppReleaseVersionWithBuildNumber;
    std::shared_ptr<AttributedStringGenerator> aboutLogoLabelTitle;
    std::shared_ptr<AttributedStringGenerator> aboutVersionLabel;
    std::shared_ptr<AttributedStringGenerator> aboutCopyrightLabel;
    std::shared_ptr<AttributedStringGenerator> dialogHeaderTitle;
    HoverCustomButton::ImagesSet buttonsImagesSet;
    CustomButtonStyleModifierPtr button1Style;
    CustomButtonStyleModifierPtr button2Style;
    // A guarded pointer that does not own the view: it reads as null once the view is destroyed
    // elsewhere.
    QPointer<QWidget> backgroundView;
    QColor separatorsColor;
    ImagePtr companyIcon;
    // When set, it wins over companyIcon.
    std::optional<HoverCustomButton::ImagesSet> companyIconSet;
    VLAboutWCButtonImageContent faceBookIcon;
    VLAboutWCButtonImageContent youtubeIcon;
    VLAboutWCButtonImageContent twitterIcon;
    qreal controlsLeading = 0;
    qreal controlsTop = 0;
    std::optional<QUrl> howUninstallURL;
    // A quarter of it becomes the bottom row's right margin.
    qreal bottomButtonsStackRightWidth = 0;
    CustomSeparator::DrawBody separatorDrawBody;
    qreal titleTopDistance = 0;
    // When false, the contact-us button becomes a privacy policy button, in its title and its
    // action.
    bool haveContactUsWindow = true;
    bool showOnlyTermsAndConditions = false;
    std::optional<QString> defaultAppName;
    VLAboutLinkSource aboutLinkSource = VLAboutLinkSource::vcg;
    bool isHiddenHowToUninstallLink = false;
    bool shouldHideCreditsLink = false;
};
