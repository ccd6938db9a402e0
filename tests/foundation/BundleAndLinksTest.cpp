/*
 * Tests how text values are read from a bundle and how links and collections of links describe
 * themselves. Bundles are built from small maps, so each case controls the exact type and content
 * of a key, while the main bundle is compared with the build's own macros. Link objects and
 * collections share one base type, which lets collections nest; a collection's full text is put
 * together from the full texts of its children, indented by one step per level. The update link
 * joins the two halves by taking its address from a bundle value.
 */
#include "foundation/Bundle.h"
#include "foundation/gui/DescribedLinkImp.h"
#include "foundation/DescriptiveTreeItemImp.h"
#include "foundation/MainBundleExtensionObj.h"
#include "foundation/gui/SparkleUpdateLink.h"
#include "foundation/gui/SparkleUpdateLinks.h"

#include <gtest/gtest.h>

namespace {

Bundle named(const QVariant& name)
{
    return Bundle(QVariantMap { { QStringLiteral("CFBundleName"), name } });
}

TEST(BundleTest, EditionSuffixIsRemovedOnceInThreeLetterCases)
{
    // The suffix goes only when a space stands before it and it is spelled Pro, PRO or pro. One
    // suffix is removed per call, so "Maps Pro Pro" keeps the first, and " Pro" stays because
    // nothing would be left.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        { "Maps Pro", "Maps" },
        { "Maps PRO", "Maps" },
        { "Maps pro", "Maps" },
        { "Maps pRo", "Maps pRo" },
        { " Pro", " Pro" },
        { "Maps Pro Pro", "Maps Pro" },
        { "MapsPro", "MapsPro" },
        { "Maps", "Maps" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            named(QString::fromUtf8(c.name)).appNameWithRemovedProSuffix(), QString::fromUtf8(c.expected))
            << c.name;
}

TEST(BundleTest, MissingOrNonTextNameGivesNothing)
{
    const Bundle empty(QVariantMap {});
    EXPECT_FALSE(empty.bundleName());
    EXPECT_FALSE(empty.appNameWithRemovedProSuffix());
    // A number is not converted to "42", and a list holding one text is not unpacked; both count
    // as no name.
    EXPECT_FALSE(named(42).bundleName());
    EXPECT_FALSE(named(42).appNameWithRemovedProSuffix());
    EXPECT_FALSE(named(QStringList { QStringLiteral("Maps") }).bundleName());
}

TEST(BundleTest, MainBundleCarriesTheBuildValues)
{
    const Bundle& main = Bundle::mainBundle();
    EXPECT_EQ(main.bundleName(), QStringLiteral("Space Atlas"));
    EXPECT_EQ(main.shortVersionString(), QStringLiteral(SPACE_ATLAS_VERSION));
    EXPECT_EQ(main.bundleVersion(), QStringLiteral(SPACE_ATLAS_BUILD_NUMBER));
    // The short key "Name" finds the same value as bundleName(), so callers leave out the CFBundle
    // prefix.
    EXPECT_EQ(main.infoStringForBundleKey(QStringLiteral("Name")), main.bundleName());
    EXPECT_EQ(
        main.infoStringForBundleKey(QStringLiteral("Identifier")), QStringLiteral("com.velmora.spaceatlas"));
    EXPECT_EQ(MainBundleExtensionObj::appNameWithRemovedProSuffix(), QStringLiteral("Space Atlas"));
}

// A link without an address, used to reach the fallback text.
class NoLink : public DescribedLink {
public:
    std::optional<QUrl> url() const override { return std::nullopt; }
    QString description() const override { return QStringLiteral("Nowhere"); }
};

std::shared_ptr<DescriptiveTreeItem> link(const char* url, const char* description)
{
    // Returned as the base type so that links and nested collections fit in the same list.
    return std::make_shared<DescribedLinkImp>(QUrl(QString::fromUtf8(url)), QString::fromUtf8(description));
}

TEST(DescribedLinksTest, LinkTextForms)
{
    // The space in the address appears as %20, so the text shows the encoded form.
    EXPECT_EQ(link("https://example.com/a b", "Site")->fullDescription(),
        QStringLiteral("URL: https://example.com/a%20b\nDescription: Site"));
    EXPECT_EQ(NoLink().fullDescription(), QStringLiteral("URL: No link provided\nDescription: Nowhere"));
    EXPECT_EQ(NoLink().treeDescription(), QStringLiteral("Nowhere"));
    EXPECT_TRUE(NoLink().treeSubitems().empty());
}

TEST(DescribedLinksTest, CollectionTextFormsIndentEveryLevel)
{
    // An empty collection still prints the blank line and the four-space indent of its empty body.
    EXPECT_EQ(DescriptiveTreeItemImp(QStringLiteral("Empty"), {}).fullDescription(),
        QStringLiteral("Collection description: Empty\n\n    "));

    auto inner = std::make_shared<DescriptiveTreeItemImp>(QStringLiteral("Inner"),
        std::vector { link("https://a.example/", "A"), link("https://b.example/", "B") });
    // Children are joined by an empty line, and that line is indented as well, hence the row of
    // four bare spaces between A and B.
    EXPECT_EQ(inner->fullDescription(),
        QStringLiteral("Collection description: Inner\n"
                       "\n"
                       "    URL: https://a.example/\n"
                       "    Description: A\n"
                       "    \n"
                       "    URL: https://b.example/\n"
                       "    Description: B"));

    const DescriptiveTreeItemImp outer(QStringLiteral("Outer"), { inner, link("https://c.example/", "C") });
    // The inner collection's finished text is indented again as a whole, so its links move from 4
    // to 8 spaces. Its separator row grows to 8 spaces, and the blank line under its heading,
    // empty before, now has 4.
    EXPECT_EQ(outer.fullDescription(),
        QStringLiteral("Collection description: Outer\n"
                       "\n"
                       "    Collection description: Inner\n"
                       "    \n"
                       "        URL: https://a.example/\n"
                       "        Description: A\n"
                       "        \n"
                       "        URL: https://b.example/\n"
                       "        Description: B\n"
                       "    \n"
                       "    URL: https://c.example/\n"
                       "    Description: C"));
}

TEST(DescribedLinksTest, UpdateLinkComesFromTheFeedValueWhenItIsAUrl)
{
    const Bundle withFeed(
        QVariantMap { { QStringLiteral("SUFeedURL"), QStringLiteral("https://example.com/feed.xml") } });
    EXPECT_EQ(SparkleUpdateLink(withFeed).url(), QUrl(QStringLiteral("https://example.com/feed.xml")));
    EXPECT_FALSE(SparkleUpdateLink(Bundle(QVariantMap {})).url());
    // A feed value that is not text gives no address, and neither does text that fails to parse,
    // such as a host with an unclosed bracket.
    EXPECT_FALSE(SparkleUpdateLink(Bundle(QVariantMap { { QStringLiteral("SUFeedURL"), 5 } })).url());
    EXPECT_FALSE(SparkleUpdateLink(
        Bundle(QVariantMap { { QStringLiteral("SUFeedURL"), QStringLiteral("http://[bad") } }))
                     .url());

    // The ready-made collection holds a single link, which has no address here and so prints the
    // same fallback as NoLink.
    const SparkleUpdateLinks links;
    EXPECT_EQ(links.fullDescription(),
        QStringLiteral("Collection description: Sparkle\n\n"
                       "    URL: No link provided\n"
                       "    Description: Sparkle update link"));
}

} // namespace
