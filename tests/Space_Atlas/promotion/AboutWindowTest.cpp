#include "Space_Atlas/promotion/AboutFactory.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "VLCommonCocoaControls/VLAboutLinks.h"

#include <gtest/gtest.h>

namespace {

class AboutWindowTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(about->titleNameLabel()->stringValue(), "About " + name);
    EXPECT_EQ(about->logoLabel()->stringValue(), name);
    EXPECT_EQ(about->versionLabel()->stringValue(),
        "Version " + PromoManager::getAppReleaseVersionWithBuildNumber().value_or(""));
    EXPECT_FALSE(about->aboutCreditsButton()) << "removed from the informative row";
    EXPECT_FALSE(about->howUninstallButton());
    EXPECT_EQ(about->bottomStackSpacing(), 50);
    EXPECT_EQ(about->aboutContactUsButton()->title(), "Contact us");
    EXPECT_EQ(about->aboutVelmoraProductsButton()->title(), "Velmora Products");
    if (const QByteArray folder = qgetenv("ABOUT_SNAPSHOT_DIR"); !folder.isEmpty()) {
        about->window()->resize(about->window()->sizeHint());
        about->window()->grab().save(QString::fromLocal8Bit(folder) + "/about.png");
    }

    // A second assignment changes nothing further.
    about->setConfigurator(about->configurator());
    EXPECT_FALSE(about->aboutCreditsButton());
    EXPECT_EQ(about->bottomStackSpacing(), 50);

    for (int i = 0; i < 3; ++i)
        about->aboutContactUsButton()->click();
    EXPECT_EQ(contactUs, 3);
    about->aboutVelmoraProductsButton()->click();
    about->velmoraIcon()->click();
    about->openCreditsPage();
    about->openHowToUninstall();
    about->termsConditionsButton()->click();
    const QString site = VLAboutLinks::siteAddress();
    EXPECT_EQ(opened,
        (QStringList { site + "/downloads?utm_source=VCG_4&utm_medium=from_app",
            site + "?utm_source=VCG_4&utm_medium=from_app", site + "/terms-conditions" }));
}

TEST_F(AboutWindowTest, WithoutAContactUsWindowTheButtonOpensThePrivacyPolicy)
{
    auto configurator = AboutFactory::applicationConfigurator();
    configurator.haveContactUsWindow = false;
    configurator.defaultAppName.reset();
    about->setConfigurator(configurator);
    EXPECT_EQ(about->aboutContactUsButton()->title(), "Privacy Policy");
    EXPECT_TRUE(about->privacyPolicyButton()->isHidden());
    EXPECT_TRUE(about->bottomStackFillsEqually());
    EXPECT_EQ(about->bottomButtonsStackRightWidth(), 90);
    EXPECT_EQ(about->stackViewCentering(), -2);
    about->aboutContactUsButton()->click();
    EXPECT_EQ(contactUs, 0);
    EXPECT_EQ(opened, QStringList { VLAboutLinks::siteAddress() + "/privacy-policy" });
}

TEST(AboutWindowBareTest, BeforeAnyConfiguratorOnlyTheContactUsActionRuns)
{
    VLAboutWC about;
    QStringList opened;
    about.setUrlOpener([&](const QUrl& url) { opened << url.toString(); });
    int contactUs = 0;
    about.setOnContactUs([&] { ++contactUs; });
    about.aboutContactUsButton()->click();
    about.openProductsPage();
    about.openMainPage();
    about.openCreditsPage();
    EXPECT_EQ(contactUs, 1);
    EXPECT_TRUE(opened.isEmpty());
    about.twitterButtonPressed();
    EXPECT_EQ(opened.size(), 1);

    // A social button given one image carries it as its custom image; the logo without a set
    // shows its icon in every state.
    VLAboutWC::Configurator configurator;
    auto image = std::make_shared<Image>(QSizeF(4, 4), QList<QImage> { QImage(4, 4, QImage::Format_ARGB32) });
    configurator.faceBookIcon = image;
    configurator.companyIcon = image;
    about.setConfigurator(configurator);
    EXPECT_EQ(about.faceBookIcon()->buttonStyle().image(), image);
    EXPECT_EQ(about.velmoraIcon()->image(), image);
    EXPECT_EQ(about.velmoraIcon()->alternateImage(), image);
}

} // namespace
