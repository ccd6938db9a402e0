/*
 * Checks the list of About links, the address and description each one produces, and the tree that
 * groups them for display. The list order matters, since the first test finds links by index and
 * the last compares the tree's leaves with the list position by position. The text forms are
 * compared with a table of expected strings, and one address is also parsed back into its query
 * items.
 */
#include "VLCommonCocoaControls/VLAboutLinks.h"
#include "VLCommonCocoaControls/VLCommonCocoaControlsLinks.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// The expected order is downloads at 0 to 5, credits at 6, the second tracked family at 7 to 12,
// and the privacy policy last at 17.
TEST(AboutLinksTest, EighteenLinksWithCreditsBetweenTheTwoTrackedFamilies)
{
    const QList<VLAboutLinks> links = VLAboutLinks::allCases();
    // A fatal check, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(links.size(), 18);
    EXPECT_EQ(links[6].linkCase(), VLAboutLinks::Case::credits);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(links[i].linkCase(), VLAboutLinks::Case::downloads);
        // Both families are walked in one loop: i = 0 pairs links 0 and 7, i = 5 pairs links 5 and
        // 12.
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
        // A link is a leaf of the tree, so it has no subitems and its tree text equals its
        // description.
        EXPECT_TRUE(c.link.treeSubitems().empty());
        EXPECT_EQ(c.link.fullDescription(), "URL: " + c.address + "\nDescription: " + c.description);
    }
    // Parsing the built URL shows that the tracking values can be read as separate query items,
    // which a plain string comparison does not prove.
    const QUrlQuery query(*VLAboutLinks(VLAboutLinks::Case::downloads, VLAboutLinkSource::glimra).url());
    EXPECT_EQ(query.queryItemValue("utm_source"), "Glimra");
    EXPECT_EQ(query.queryItemValue("utm_medium"), "from_app");
}

TEST(AboutLinksTest, ThePackageLinkTreeHoldsTheAboutLinksThenTheTwoLegalPages)
{
    const VLCommonCocoaControlsLinks tree;
    EXPECT_EQ(tree.treeDescription(), "Common Cocoa Controls");
    const auto sections = tree.treeSubitems();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0]->treeDescription(), "About");
    EXPECT_EQ(sections[1]->treeDescription(), "Privacy Policy");

    const QList<VLAboutLinks> about = VLAboutLinks::allCases();
    const auto aboutLeaves = sections[0]->treeSubitems();
    ASSERT_EQ(aboutLeaves.size(), size_t(about.size()));
    for (qsizetype i = 0; i < about.size(); ++i) {
        // Subitems are held through a base type, so the cast checks that each leaf really is a
        // described link. The pointer form gives null on a mismatch, which stops the test before
        // the leaf is used.
        const auto* leaf = dynamic_cast<const DescribedLink*>(aboutLeaves[size_t(i)].get());
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->fullDescription(), about[i].fullDescription());
    }

    const auto legal = sections[1]->treeSubitems();
    ASSERT_EQ(legal.size(), 2u);
    EXPECT_EQ(legal[0]->treeDescription(), "Terms & Conditions link");
    EXPECT_EQ(legal[1]->treeDescription(), "Privacy Policy link");
    EXPECT_TRUE(legal[1]->treeSubitems().empty());
    // Only the start is compared: the root's heading, a blank line, then the first section
    // indented by four spaces.
    EXPECT_TRUE(tree.fullDescription().startsWith(
        "Collection description: Common Cocoa Controls\n\n    Collection description: About\n"));
}

} // namespace
