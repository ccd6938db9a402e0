/*
 * Builds the about window's widget tree once and then dresses it from a configurator. The
 * constructor creates and titles the views; applyLook() sets texts and images, lets applyRows()
 * hide or delete buttons, and lays out the bottom row and resizes the window last. The two buttons
 * that can be deleted sit in guarded pointers, which turn null, so code that runs later has to
 * test them. Deletion is permanent: build() is the only place that creates buttons.
 */
#include "VLCommonCocoaControls/VLAboutWindowViews.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/CustomButtonStyleDefaultModifier.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/AboutLocalizable.h"
#include "VLCommonCocoaControls/FixedWidthDialogWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int aboutWindowWidth = 420;
// Replaces the spacing of 20 set in build() once the uninstall button has left the row.
constexpr int aboutBottomSpacingWithoutUninstall = 50;

} // namespace

VLAboutWindowViews::VLAboutWindowViews()
{
    // The buttons must exist before setTitles() writes to them.
    build();
    setTitles();
}

VLAboutWindowViews::~VLAboutWindowViews()
{
    // Deleting the window also deletes the views, as its Qt children. If the window was destroyed
    // earlier, the guarded pointer is null and the delete does nothing.
    delete m_window.data();
}

void VLAboutWindowViews::build()
{
    const auto [window, content] = FixedWidthDialogWindow::make(aboutWindowWidth);
    m_window = window;
    // Created before the sibling views below, since Qt stacks later siblings above earlier ones
    // and the background has to lie beneath them.
    m_backgroundContainerView = new QWidget(content);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 0, 24, 14);
    column->setSpacing(10);
    m_headerView = new QWidget(content);
    auto* header = new QVBoxLayout(m_headerView);
    // The top margin of 9 is only a starting value; applyLook() replaces it with titleTopDistance.
    header->setContentsMargins(0, 9, 0, 0);
    m_titleNameLabel = new AttributedTextLabel(m_headerView);
    header->addWidget(m_titleNameLabel, 0, Qt::AlignHCenter);
    column->addWidget(m_headerView);

    auto* identity = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    m_logoLabel = new AttributedTextLabel(content);
    m_versionLabel = new AttributedTextLabel(content);
    m_copyrightLabel = new AttributedTextLabel(content);
    names->addWidget(m_logoLabel);
    names->addWidget(m_versionLabel);
    names->addWidget(m_copyrightLabel);
    // Stretch 1 gives the spare width to the texts, while the logo keeps its fixed 64 by 64.
    identity->addLayout(names, 1);
    m_velmoraIcon = new AboutVelmoraBtn(content);
    m_velmoraIcon->setImagePosition(CustomButton::ImagePosition::ImageOnly);
    m_velmoraIcon->setFixedSize(64, 64);
    identity->addWidget(m_velmoraIcon, 0, Qt::AlignTop);
    column->addLayout(identity);

    auto* social = new QHBoxLayout;
    social->setSpacing(12);
    // Equal stretches before and after the buttons keep them centred.
    social->addStretch(1);
    // The loop runs over the addresses of the members, because the pointers themselves are
    // assigned inside it.
    for (HoverCustomButton** button : { &m_faceBookIcon, &m_youtubeIcon, &m_twitterIcon }) {
        *button = new HoverCustomButton(content);
        (*button)->setImagePosition(CustomButton::ImagePosition::ImageOnly);
        (*button)->setFixedSize(28, 28);
        social->addWidget(*button);
    }
    social->addStretch(1);
    column->addLayout(social);

    m_delimiterColoredView = new CustomSeparator(content);
    m_delimiterColoredView->setFixedHeight(1);
    column->addWidget(m_delimiterColoredView);
    m_informativeButtonsStackView = new QWidget(content);
    m_informativeStack = new QHBoxLayout(m_informativeButtonsStackView);
    m_informativeStack->setContentsMargins(0, 0, 0, 0);
    m_aboutVelmoraProductsButton = new HoverCustomButton(m_informativeButtonsStackView);
    m_aboutCreditsButton = new HoverCustomButton(m_informativeButtonsStackView);
    m_aboutContactUsButton = new HoverCustomButton(m_informativeButtonsStackView);
    // data() turns the guarded pointer into a plain one, so that the braced list has a single
    // element type.
    for (HoverCustomButton* button :
        { m_aboutVelmoraProductsButton, m_aboutCreditsButton.data(), m_aboutContactUsButton }) {
        // The button's images are its background, under the title.
        button->setImagePosition(CustomButton::ImagePosition::ImageOverlaps);
        button->setFixedHeight(32);
        m_informativeStack->addWidget(button);
    }
    column->addWidget(m_informativeButtonsStackView);
    m_delimiterColoredViewDown = new CustomSeparator(content);
    m_delimiterColoredViewDown->setFixedHeight(1);
    column->addWidget(m_delimiterColoredViewDown);

    m_bottomStackView = new QWidget(content);
    m_bottomStack = new QHBoxLayout(m_bottomStackView);
    m_bottomStack->setContentsMargins(0, 0, 0, 0);
    m_bottomStack->setSpacing(20);
    m_termsConditionsButton = new CustomButton(m_bottomStackView);
    m_privacyPolicyButton = new CustomButton(m_bottomStackView);
    m_howUninstallButton = new CustomButton(m_bottomStackView);
    for (CustomButton* button :
        { m_termsConditionsButton, m_privacyPolicyButton, m_howUninstallButton.data() })
        m_bottomStack->addWidget(button);
    column->addWidget(m_bottomStackView, 0, Qt::AlignHCenter);

    // The list type is spelled out because the buttons are of different classes and no common type
    // would be deduced. These views are built in code and loaded from no nib, so the call is made
    // here by hand.
    for (CustomButton* button :
        std::initializer_list<CustomButton*> { m_velmoraIcon, m_faceBookIcon, m_youtubeIcon, m_twitterIcon,
            m_aboutVelmoraProductsButton, m_aboutCreditsButton.data(), m_aboutContactUsButton,
            m_termsConditionsButton, m_privacyPolicyButton, m_howUninstallButton.data() })
        button->awakeFromNib();
    IsMouseOver::addBackgroundToContainer(m_backgroundContainerView, content);
}

void VLAboutWindowViews::setTitles()
{
    m_aboutContactUsButton->setTitle(AboutLocalizable::contactUs());
    m_aboutCreditsButton->setTitle(AboutLocalizable::credits());
    m_aboutVelmoraProductsButton->setTitle(AboutLocalizable::moreApps());
    m_termsConditionsButton->setTitle(AboutLocalizable::termsAndConditions());
    m_privacyPolicyButton->setTitle(AboutLocalizable::privacyPolicy());
    m_howUninstallButton->setTitle(AboutLocalizable::howToUninstall());
}

void VLAboutWindowViews::applyLook(const VLAboutConfigurator& c, const QString& appName)
{
    if (!m_window)
        return;
    m_window->setControlsLeading(c.controlsLeading);
    m_window->setControlsTop(c.controlsTop);
    m_window->setWindowTitle(AboutLocalizable::aboutApp(appName));
    // The cast cuts the fraction off: a distance of 12.7 becomes a margin of 12.
    m_headerView->layout()->setContentsMargins(0, static_cast<int>(c.titleTopDistance), 0, 0);
    for (CustomSeparator* separator : { m_delimiterColoredView, m_delimiterColoredViewDown }) {
        separator->setBackgroundColor(c.separatorsColor);
        separator->setCustomDrawBody(c.separatorDrawBody);
    }
    // Without a generator the label keeps its present text. The version label is not handled here,
    // because VLAboutWC updates it separately.
    if (c.aboutLogoLabelTitle)
        m_logoLabel->setAttributedStringValue(c.aboutLogoLabelTitle->attributedString(appName));
    if (c.dialogHeaderTitle)
        m_titleNameLabel->setAttributedStringValue(
            c.dialogHeaderTitle->attributedString(AboutLocalizable::aboutApp(appName)));
    if (c.aboutCopyrightLabel)
        m_copyrightLabel->setAttributedStringValue(
            c.aboutCopyrightLabel->attributedString(AboutLocalizable::copyright()));
    applyButtonLooks(c);
    // Applying the same view again skips the swap. A replaced view loses its parent, so it leaves
    // this window and is no longer deleted with it; it is not deleted here either.
    if (m_backgroundView != c.backgroundView) {
        if (m_backgroundView)
            m_backgroundView->setParent(nullptr);
        m_backgroundView = c.backgroundView;
        IsMouseOver::addBackgroundToContainer(m_backgroundView, m_backgroundContainerView);
    }
    applyRows(c);
    // This has to follow applyRows(), which settles the margin width and the equal filling and may
    // take a button out of the row.
    layoutBottomRow();
    // Comes last, since new texts and dropped buttons change the size the window needs.
    m_window->adjustSize();
}

void VLAboutWindowViews::applySocialImages(
    HoverCustomButton* button, const VLAboutWCButtonImageContent& content)
{
    button->setUseCursor(QCursor(Qt::PointingHandCursor));
    // A full set is passed on unchanged, and the return keeps it from reaching the single-image
    // path.
    if (const auto* set = std::get_if<HoverCustomButton::ImagesSet>(&content)) {
        button->setImagesSet(*set);
        return;
    }
    // The variant has two alternatives and the set is ruled out above, so this is the single
    // image. A content that was never assigned also arrives here, because a variant starts with
    // its first alternative.
    const ImagePtr image = std::get<ImagePtr>(content);
    button->applyStyleModifier(
        CompoundCustomButtonStyleModifier({ std::make_shared<CustomButtonStyleDefaultModifier>(
            CustomButtonStyleDefaultModifier::customImage(image)) }));
}

void VLAboutWindowViews::applyButtonLooks(const VLAboutConfigurator& c)
{
    // Without a set, one icon is passed for all three images, so the logo looks the same in each
    // of them.
    if (c.companyIconSet)
        m_velmoraIcon->setImagesSet(*c.companyIconSet);
    else
        m_velmoraIcon->set(c.companyIcon, c.companyIcon, c.companyIcon);
    applySocialImages(m_faceBookIcon, c.faceBookIcon);
    applySocialImages(m_youtubeIcon, c.youtubeIcon);
    applySocialImages(m_twitterIcon, c.twitterIcon);
    for (HoverCustomButton* button :
        { m_aboutVelmoraProductsButton, m_aboutCreditsButton.data(), m_aboutContactUsButton }) {
        // The credits button is null here if an earlier applyRows() deleted it.
        if (!button)
            continue;
        // The images go on first and the style, when there is one, is applied over them.
        button->setImagesSet(c.buttonsImagesSet);
        if (c.button1Style)
            button->applyStyleModifier(*c.button1Style);
    }
    for (CustomButton* button :
        { m_termsConditionsButton, m_privacyPolicyButton, m_howUninstallButton.data() }) {
        if (!button)
            continue;
        if (c.button2Style)
            button->applyStyleModifier(*c.button2Style);
        // Set after the style and whether or not there is one, so these links show the hand cursor
        // in both cases.
        button->setUseCursor(QCursor(Qt::PointingHandCursor));
    }
}

void VLAboutWindowViews::applyRows(const VLAboutConfigurator& c)
{
    m_bottomButtonsStackRightWidth = c.bottomButtonsStackRightWidth;
    // The cases exclude each other and the first one wins: with showOnlyTermsAndConditions set,
    // the row keeps the configurator's width even when there is no contact window. In both cases
    // the contact-us button takes the privacy policy title, and the bottom link of that name is
    // hidden so that it does not appear twice.
    if (c.showOnlyTermsAndConditions) {
        m_aboutContactUsButton->setTitle(AboutLocalizable::privacyPolicy());
        m_privacyPolicyButton->hide();
        if (m_howUninstallButton)
            m_howUninstallButton->hide();
    } else if (!c.haveContactUsWindow) {
        m_aboutContactUsButton->setTitle(AboutLocalizable::privacyPolicy());
        m_privacyPolicyButton->hide();
        m_bottomStackFillsEqually = true;
        // Overrides the configurator's width taken above; layoutBottomRow() turns it into the
        // margin.
        m_bottomButtonsStackRightWidth = 90;
        m_stackViewCentering = -2;
    }
    // The pointer is tested before indexOf(), which gives -1 for a widget outside the row.
    // Applying the same configurator twice therefore deletes the button only once.
    if (c.shouldHideCreditsLink && m_aboutCreditsButton
        && m_informativeStack->indexOf(m_aboutCreditsButton) >= 0) {
        m_aboutCreditsButton->setTitle(QString());
        m_informativeStack->removeWidget(m_aboutCreditsButton);
        // The delete also clears the guarded pointer, so aboutCreditsButton() returns null from
        // here on.
        delete m_aboutCreditsButton.data();
    }
    if (c.isHiddenHowToUninstallLink && m_howUninstallButton
        && m_bottomStack->indexOf(m_howUninstallButton) >= 0) {
        // Taken out of the layout before it is deleted, so the row's count is already right when
        // layoutBottomRow() runs.
        m_bottomStack->removeWidget(m_howUninstallButton);
        delete m_howUninstallButton.data();
        m_bottomStack->setSpacing(aboutBottomSpacingWithoutUninstall);
    }
}

void VLAboutWindowViews::layoutBottomRow()
{
    // The cast comes first and the division is between integers: a width of 90 gives a margin of
    // 22, not 22.5, and a width below 4 gives 0.
    m_bottomStack->setContentsMargins(0, 0, static_cast<int>(m_bottomButtonsStackRightWidth) / 4, 0);
    // Counts what is still in the row: three links, or two once the uninstall button is deleted. A
    // hidden link is still counted, but Qt gives it no room. Equal stretches of 1 share the width,
    // while 0 sets no preference.
    for (int i = 0; i < m_bottomStack->count(); ++i)
        m_bottomStack->setStretch(i, m_bottomStackFillsEqually ? 1 : 0);
}

int VLAboutWindowViews::bottomStackSpacing() const
{
    // Gives 20 as built, or 50 after the uninstall button has been removed.
    return m_bottomStack->spacing();
}
