/*
 * Checks the look that AlertsStylesApplier builds for alert windows and what happens once it is
 * installed. makeAlertWindowConfig returns the look for inspection without installing it, while
 * applyStylesToAlerts stores one in the shared VLAlertsManager, from which alerts created
 * afterwards take it. Since that manager outlives a single test, the fixture clears its styles
 * before and after. One test shows a real window and samples its pixels, so it needs a platform
 * that can expose windows.
 */
#include "Space_Atlas/texts/AlertsStylesApplier.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/StylerEscaping.h"
#include "VLCocoaPackage/CustomButtonStyle.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/VLAlert.h"
#include "VLCommonCocoaControls/VLAlertsManager.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowImpl.h"
#include "VLCommonCocoaControls/WindowAppearance.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

QColor colour(FigmaColor color)
{
    return color.color();
}

// The style a button modifier makes out of a fresh one.
CustomButtonStyle styled(const CustomButtonStyleModifierPtr& modifier)
{
    // Starts from default values, and a null modifier leaves them as they are, so a missing
    // modifier shows up as a failed comparison instead of a crash.
    CustomButtonStyle style;
    if (modifier)
        modifier->apply(style);
    return style;
}

// A null image gets a name of its own, so a missing image fails the comparison with a readable
// message rather than through a null dereference.
QString imageName(const ImagePtr& image)
{
    return image ? image->name() : QStringLiteral("<none>");
}

class AlertsStylesApplierTest : public ::testing::Test {
protected:
    // Starts without an installed look, whatever ran earlier in the same process.
    void SetUp() override { VLAlertsManager::shared().setStyles(std::nullopt); }
    void TearDown() override
    {
        VLAlertsManager::shared().setStyles(std::nullopt);
        // Objects released with deleteLater wait for an event loop, which the tests do not run at
        // this point. Sending the DeferredDelete events by hand, with nullptr for every receiver,
        // destroys them before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AlertsStylesApplier applyer;
};

TEST_F(AlertsStylesApplierTest, TextsGetTheirDesignStylesAndColours)
{
    const VLCustomAlertWindowConfig look = applyer.makeAlertWindowConfig();
    const QTextCharFormat message = look.messageTextStyle()->attributedString("Message").formatAt(0);
    // The expected font and colour come from the design style and colour themselves, so a change
    // to those definitions does not break this test; picking a different style or colour does.
    EXPECT_EQ(message.font(), FigmaTextStyle(FigmaTextStyle::style26).attributes().font());
    EXPECT_EQ(message.foreground().color(), colour(FigmaColor::text_main__100percents_));
    const QTextCharFormat informative = look.informativeTextStyle()->attributedString("Details").formatAt(0);
    EXPECT_EQ(informative.font(), FigmaTextStyle(FigmaTextStyle::style6).attributes().font());
    EXPECT_EQ(informative.foreground().color(), colour(FigmaColor::text_caption2__78percents_));
}

TEST_F(AlertsStylesApplierTest, ButtonsTakeTheirImagesAndTheSharedTextStyle)
{
    const VLCustomAlertWindowConfig look = applyer.makeAlertWindowConfig();
    const auto& main = look.mainButtonStyle().imagesSet;
    EXPECT_EQ(imageName(main.image), "alert_window_b1_button_active");
    EXPECT_EQ(imageName(main.hoverImage), "alert_window_b1_button_hover");
    EXPECT_EQ(imageName(main.alternativeImage), "alert_window_b1_button_pressed");
    const auto& standard = look.standardButtonStyle().imagesSet;
    EXPECT_EQ(imageName(standard.image), "alert_window_e1_button_active");
    EXPECT_EQ(imageName(standard.hoverImage), "alert_window_e1_button_hover");
    EXPECT_EQ(imageName(standard.alternativeImage), "alert_window_e1_button_pressed");

    // The two buttons differ in their images but must agree in font, colour, indents and baseline
    // offset.
    for (const auto& button : { look.mainButtonStyle(), look.standardButtonStyle() }) {
        const CustomButtonStyle style = styled(button.style);
        // The expected font goes through styled() too, so both sides start from the same fresh
        // button style and differ just by the modifier applied.
        EXPECT_EQ(
            style.text().font(), styled(FigmaTextStyle(FigmaTextStyle::style2).buttonStyle()).text().font());
        EXPECT_EQ(style.text().textColor(), colour(FigmaColor::text_main__100percents_));
        EXPECT_EQ(style.text().headIndent(), 25.0);
        EXPECT_EQ(style.text().tailIndent(), 25.0);
        EXPECT_EQ(style.text().fontBaselineOffset(), 0.5f);
    }

    // The link button is optional in the config, so its presence is asserted before it is
    // dereferenced.
    ASSERT_TRUE(look.linkButtonConfig().has_value());
    const CustomButtonStyle link = styled(look.linkButtonConfig()->style);
    EXPECT_EQ(
        link.text().font(), styled(FigmaTextStyle(FigmaTextStyle::style24).buttonStyle()).text().font());
    EXPECT_EQ(link.text().textColor(), colour(FigmaColor::blue_link));
    // The link button gets narrower indents than the 25 of the two regular buttons.
    EXPECT_EQ(link.text().headIndent(), 5.0);
    EXPECT_EQ(link.text().tailIndent(), 5.0);
}

TEST_F(AlertsStylesApplierTest, TheCheckboxTitleStartsWithASpace)
{
    const VLCustomAlertWindowConfig look = applyer.makeAlertWindowConfig();
    ASSERT_TRUE(look.suppressionButtonConfig().has_value());
    const AlertWindowSuppressionButtonConfig& checkbox = *look.suppressionButtonConfig();
    EXPECT_EQ(checkbox.titleWithAttr.string(), " Do not show this message again");
    // Position 0 is the leading space, so 1 is the first letter of the title.
    EXPECT_EQ(checkbox.titleWithAttr.formatAt(1).font(),
        FigmaTextStyle(FigmaTextStyle::style21).attributes().font());
    EXPECT_EQ(
        checkbox.titleWithAttr.formatAt(1).foreground().color(), colour(FigmaColor::text_main__100percents_));
    EXPECT_EQ(imageName(checkbox.image), "box");
    EXPECT_EQ(imageName(checkbox.alternateImage), "check");
    EXPECT_NE(look.iconImage(), nullptr) << "the application icon";
}

TEST_F(AlertsStylesApplierTest, TheBackgroundIsARoundedSolidPopupAndTheWindowSeeThrough)
{
    const VLCustomAlertWindowConfig look = applyer.makeAlertWindowConfig();
    ASSERT_TRUE(look.backgroundViewCreater());
    // The creator hands over a raw pointer without a parent taking charge of it, so the unique_ptr
    // deletes the widget when the test ends.
    std::unique_ptr<QWidget> made(look.backgroundViewCreater()());
    // Gives null for a different widget type, which the assertion below catches before the pointer
    // is used.
    auto* background = qobject_cast<PopupWindowMainView*>(made.get());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->size(), QSize(100, 100));
    EXPECT_FALSE(background->drawHeader());
    EXPECT_TRUE(background->drawSolidBase());
    EXPECT_EQ(background->cornerRadius(), 18.0);
    EXPECT_TRUE(background->drawPopupBackground());

    QWidget window;
    ASSERT_TRUE(look.backgroundConfigBlock());
    // The block changes the window it is given, so a bare QWidget is enough to observe the effect.
    look.backgroundConfigBlock()(&window);
    EXPECT_FALSE(WindowAppearance::isOpaque(&window));
    // A fully transparent background together with a non-opaque window lets the area outside the
    // rounded corners show what lies behind.
    EXPECT_EQ(WindowAppearance::backgroundColor(&window).alpha(), 0);
    EXPECT_TRUE(WindowAppearance::hasShadow(&window));
    EXPECT_TRUE(WindowAppearance::titlebarAppearsTransparent(&window));
}

TEST_F(AlertsStylesApplierTest, AlertsMadeAfterInstallingShowTheLookAndEarlierOnesKeepTheirs)
{
    // Has to be created before the look is installed. Its text is set and its window prepared
    // afterwards, so the plain result further down shows that an alert takes its look at creation
    // and not at preparation.
    auto early = VLAlert::create();
    applyer.applyStylesToAlerts();
    ASSERT_TRUE(VLAlertsManager::shared().styles().has_value());
    auto alert = VLAlert::create();

    // Contains a tag and an ampersand on purpose: unescaped, the b in the path would be stripped
    // as markup.
    const QString path = QStringLiteral("/home/me/<b>&notes</b>");
    // The outer b tags are markup and vanish from the label, while the escaped path comes through
    // character for character.
    alert->setMessageText(QStringLiteral("Cannot read <b>%1</b>").arg(StylerEscaping::escapedArgument(path)));
    alert->setInformativeText(QStringLiteral("Check the folder's permissions."));
    alert->addButtonsWithTitles({ "Retry", "Cancel" });
    alert->prepareWindow();
    early->setMessageText(QStringLiteral("Plain <b>words</b>"));
    early->prepareWindow();

    // A cast to a reference throws std::bad_cast if the window is of another class, which fails
    // the test at once.
    auto& window = dynamic_cast<VLCustomAlertWindowImpl&>(*alert->customAlertWindow());
    const AttributedString& message = window.messageTextLabel()->attributedStringValue();
    EXPECT_EQ(message.string(), "Cannot read " + path) << "the outside text shows as written";
    EXPECT_EQ(message.formatAt(0).font().pointSizeF(),
        FigmaTextStyle(FigmaTextStyle::style26).attributes().font().pointSizeF());
    EXPECT_EQ(window.informativeTextLabel()->attributedStringValue().formatAt(0).foreground().color(),
        colour(FigmaColor::text_caption2__78percents_));
    // The first button added takes the main button's images and the second the standard ones.
    EXPECT_EQ(imageName(window.responseButton(VLAlertButtonType::Response::first)->image()),
        "alert_window_b1_button_active");
    EXPECT_EQ(imageName(window.responseButton(VLAlertButtonType::Response::second)->image()),
        "alert_window_e1_button_active");
    EXPECT_NE(window.iconImageView()->image(), nullptr);

    auto& earlyWindow = dynamic_cast<VLCustomAlertWindowImpl&>(*early->customAlertWindow());
    EXPECT_EQ(earlyWindow.messageTextLabel()->stringValue(), "Plain words")
        << "made before the look: plain text, still readable";

    // The alert window as a person sees it: rounded see-through corners, a dark body.
    QDialog* dialog = alert->window();
    dialog->show();
    // The window must be on screen before it is grabbed, as showing it takes effect
    // asynchronously.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // A format with an alpha channel is needed for the transparency checks below.
    const QImage shot = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shot.size(), QSize(642, 172));
    // With a corner radius of 18, the corner circle is centred at (18, 18). The point (1, 1) is
    // about 24 away from that centre, so it lies outside the rounded shape.
    EXPECT_EQ(shot.pixelColor(1, 1).alpha(), 0) << "rounded corner";
    // A point 22 pixels above the bottom edge of the 172 pixel high window, well clear of the
    // corners.
    const QColor body = shot.pixelColor(110, 150);
    EXPECT_EQ(body.alpha(), 255);
    EXPECT_LT(body.lightness(), 80) << "the dark solid base";
    dialog->hide();
}

TEST_F(AlertsStylesApplierTest, InstallingAgainMakesAFreshEqualLook)
{
    applyer.applyStylesToAlerts();
    const auto first = VLAlertsManager::shared().styles()->messageTextStyle();
    applyer.applyStylesToAlerts();
    const auto second = VLAlertsManager::shared().styles()->messageTextStyle();
    // A second installation builds new style objects instead of reusing the earlier ones, yet the
    // text they produce is equal.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->attributedString("Same"), second->attributedString("Same"));
}

} // namespace
