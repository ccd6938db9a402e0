#include "VLCommonCocoaControls/VLAboutLinks.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

TEST(AboutLinksTest, EighteenLinksWithCreditsBetweenTheTwoTrackedFamilies)
{
    const QList<VLAboutLinks> links = VLAboutLinks::allCases();
    ASSERT_EQ(links.size(), 18);
    EXPECT_EQ(links[6].linkCase(), VLAboutLinks::Case::credits);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(links[i].linkCase(), VLAboutLinks::Case::downloads);
        EXPECT_EQ(links[7 + i].linkCase(), VLAboutLinks::Case::velmora);
        EXPECT_EQ(links[i].source(), AboutLinkSource::allCases()[i]);
    }
    EXPECT_EQ(links[17].linkCase(), VLAboutLinks::Case::privacyPolicy);
    for (const VLAboutLinks& link : links)
        EXPECT_TRUE(link.url()) << link.urlString().toStdString();
}

TEST(AboutLinksTest, TheTextFormsOfTheLinks)
{
    const QString site = VLAboutLinks::siteAddress();
    struct Case {
        VLAboutLinks link;
        QString address;
        QString description;
    };
    const Case cases[] = {
        { VLAboutLinks(VLAboutLinks::Case::downloads, VLAboutLinkSource::vcg),
            site + "/downloads?utm_source=VCG_4&utm_medium=from_app",
            "Press 'Velmora Products' btn (in VCG app)" },
        { VLAboutLinks(VLAboutLinks::Case::velmora, VLAboutLinkSource::haltwick),
            site + "?utm_source=Haltwick_Mend&utm_medium=from_app",
            "It opens Velmora main page (in Haltw app)" },
        { VLAboutLinks(VLAboutLinks::Case::credits), site + "/products/credits", "Press 'Credits' btn" },
        { VLAboutLinks(VLAboutLinks::Case::termsConditions), site + "/terms-conditions",
            "Terms & Conditions link" },
        { VLAboutLinks(VLAboutLinks::Case::privacyPolicy), site + "/privacy-policy", "Privacy Policy link" },
        { VLAboutLinks(VLAboutLinks::Case::youtube), "https://www.youtube.com/@velmorasoftware",
            "Click YouTube icon" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.link.urlString(), c.address);
        EXPECT_EQ(c.link.linkDescription(), c.description);
        EXPECT_EQ(c.link.treeDescription(), c.description);
        EXPECT_TRUE(c.link.treeSubitems().empty());
        EXPECT_EQ(c.link.fullDescription(), "URL: " + c.address + "\nDescription: " + c.description);
    }
    const QUrlQuery query(*VLAboutLinks(VLAboutLinks::Case::downloads, VLAboutLinkSource::glimra).url());
    EXPECT_EQ(query.queryItemValue("utm_source"), "Glimra");
    EXPECT_EQ(query.queryItemValue("utm_medium"), "from_app");
}

} // namespace
