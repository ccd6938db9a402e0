/*
 * Checks the About window through its labels, buttons and the addresses it asks to open. Assigning
 * a configurator sets texts, visibility and layout; after that, clicks end either in the contact
 * callback or in the URL opener. Both are replaced here by a counter and a list, so a test can
 * assert the exact order of addresses. The fixture starts from the application's own configurator,
 * while the last test starts from a window without one.
 */
#include "Space_Atlas/promotion/AboutFactory.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "VLCommonCocoaControls/VLAboutLinks.h"

#include <gtest/gtest.h>

namespace {

class AboutWindowTest : public ::testing::Test {
protected:
    // The opener is replaced before any click, so the addresses land in the list instead of a
    // browser. Both callbacks capture the fixture, whose members they change.
    void SetUp() override
    {
        about = AboutFactory::generateAbout([this] { ++contactUs; });
        about->setUrlOpener([this](const QUrl& url) { opened << url.toString(); });
    }

    std::unique_ptr<VLAboutWC> about;
    int contactUs = 0;
    QStringList opened;
};

TEST_F(AboutWindowTest, ThisApplicationsWindowDropsCreditsAndTheUninstallLink)
{
    const QString name = PromoManager::getAppName();
    EXPECT_EQ(about->window()->windowTitle(), "About " + name);
    EXPECT_EQ(about->views().titleNameLabel()->stringValue(), "About " + name);
    EXPECT_EQ(about->views().logoLabel()->stringValue(), name);
    EXPECT_EQ(about->views().versionLabel()->stringValue(),
        "Version " + PromoManager::getAppReleaseVersionWithBuildNumber().value_or(""));
    EXPECT_FALSE(about->views().aboutCreditsButton()) << "removed from the informative row";
    EXPECT_FALSE(about->views().howUninstallButton());
    EXPECT_EQ(about->views().bottomStackSpacing(), 50);
    EXPECT_EQ(about->views().aboutContactUsButton()->title(), "Contact us");
    EXPECT_EQ(about->views().aboutVelmoraProductsButton()->title(), "Velmora Products");
    // An optional picture for looking at the result: without the variable nothing is written. The
    // window is not shown, so it is given its preferred size before it is grabbed.
    if (const QByteArray folder = qgetenv("ABOUT_SNAPSHOT_DIR"); !folder.isEmpty()) {
        about->window()->resize(about->window()->sizeHint());
        about->window()->grab().save(QString::fromLocal8Bit(folder) + "/about.png");
    }

    // A second assignment changes nothing further.
    about->setConfigurator(about->configurator());
    EXPECT_FALSE(about->views().aboutCreditsButton());
    EXPECT_EQ(about->views().bottomStackSpacing(), 50);

    for (int i = 0; i < 3; ++i)
        about->views().aboutContactUsButton()->click();
    EXPECT_EQ(contactUs, 3);
    about->views().aboutVelmoraProductsButton()->click();
    about->views().velmoraIcon()->click();
    // The credits and uninstall calls must open nothing: five actions from the products button to
    // the terms button leave three addresses. The terms address carries no campaign parameters.
    about->links().openCreditsPage();
    about->links().openHowToUninstall();
    about->views().termsConditionsButton()->click();
    const QString site = VLAboutLinks::siteAddress();
    EXPECT_EQ(opened,
        (QStringList { site + "/downloads?utm_source=VCG_4&utm_medium=from_app",
            site + "?utm_source=VCG_4&utm_medium=from_app", site + "/terms-conditions" }));
}

// The contact button takes over the role of the privacy button, which is hidden so that the choice
// does not appear twice. The contact callback is still set, so its count of 0 shows that the click
// took the other route.
TEST_F(AboutWindowTest, WithoutAContactUsWindowTheButtonOpensThePrivacyPolicy)
{
    auto configurator = AboutFactory::applicationConfigurator();
    configurator.haveContactUsWindow = false;
    configurator.defaultAppName.reset();
    about->setConfigurator(configurator);
    EXPECT_EQ(about->views().aboutContactUsButton()->title(), "Privacy Policy");
    EXPECT_TRUE(about->views().privacyPolicyButton()->isHidden());
    EXPECT_TRUE(about->views().bottomStackFillsEqually());
    EXPECT_EQ(about->views().bottomButtonsStackRightWidth(), 90);
    EXPECT_EQ(about->views().stackViewCentering(), -2);
    about->views().aboutContactUsButton()->click();
    EXPECT_EQ(contactUs, 0);
    EXPECT_EQ(opened, QStringList { VLAboutLinks::siteAddress() + "/privacy-policy" });
}

// Page links need a configurator and stay silent without one. The contact action and the Twitter
// link work regardless, which is why exactly one address is opened.
TEST(AboutWindowBareTest, BeforeAnyConfiguratorOnlyTheContactUsActionRuns)
{
    VLAboutWC about;
    QStringList opened;
    about.setUrlOpener([&](const QUrl& url) { opened << url.toString(); });
    int contactUs = 0;
    about.setOnContactUs([&] { ++contactUs; });
    about.views().aboutContactUsButton()->click();
    about.links().openProductsPage();
    about.links().openMainPage();
    about.links().openCreditsPage();
    EXPECT_EQ(contactUs, 1);
    EXPECT_TRUE(opened.isEmpty());
    about.links().twitterButtonPressed();
    EXPECT_EQ(opened.size(), 1);

    // A social button given one image carries it as its custom image; the logo without a set
    // shows its icon in every state.
    VLAboutWC::Configurator configurator;
    // The image's pixels are left unset, which does no harm: the checks below compare shared
    // pointers, so they ask for the same object and not for equal content.
    auto image = std::make_shared<Image>(QSizeF(4, 4), QList<QImage> { QImage(4, 4, QImage::Format_ARGB32) });
    configurator.faceBookIcon = image;
    configurator.companyIcon = image;
    about.setConfigurator(configurator);
    EXPECT_EQ(about.views().faceBookIcon()->buttonStyle().image(), image);
    EXPECT_EQ(about.views().velmoraIcon()->image(), image);
    EXPECT_EQ(about.views().velmoraIcon()->alternateImage(), image);
}

} // namespace
