/*
 * Checks how the application reports its name, versions, edition and sub id from bundle
 * information, and how a sub id is remembered between builds. Most cases pass in a hand-made map
 * or a defaults file in a temporary folder, so results do not depend on the running build. The
 * others compare against the build's own constants. The sub id is also held in shared memory, so
 * the test that sets it clears it again at the end.
 */
#include "Space_Atlas/promotion/BundleSubIDManager.h"
#include "Space_Atlas/promotion/MainBundleInfo.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/TargetPromoOptions.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

namespace {

// An invalid QVariant leaves its key out altogether, which is how the table below expresses a
// missing version.
QVariantMap info(const QVariant& release, const QVariant& build)
{
    QVariantMap map;
    if (release.isValid())
        map.insert(MainBundleInfo::kShortVersionKey, release);
    if (build.isValid())
        map.insert(MainBundleInfo::kVersionKey, build);
    return map;
}

} // namespace

TEST(PromoManagerTest, NameFromTheBuildWithAFallback)
{
    EXPECT_EQ(PromoManager::getAppName(), "Space Atlas");
    EXPECT_EQ(PromoManager::getAppName(QVariantMap {}), "Volume Cartographer");
    // A number could be converted to the text "7", so this case shows that a name of another type
    // counts as missing.
    EXPECT_EQ(
        PromoManager::getAppName(QVariantMap { { MainBundleInfo::kNameKey, 7 } }), "Volume Cartographer");
    EXPECT_EQ(PromoManager::getAppReleaseVersion(), QString(SPACE_ATLAS_VERSION));
    EXPECT_EQ(PromoManager::getAppBuildVersion(), QString(SPACE_ATLAS_BUILD_NUMBER));
    EXPECT_TRUE(PromoManager::bundleIdentifier().has_value());
}

TEST(PromoManagerTest, VersionTexts)
{
    struct Case {
        QVariant release, build;
        std::optional<QString> subId;
        std::optional<QString> buildWithSubId, display, displayWithMarks;
    };
    // A sub id is appended to the build with a dot: 245 and ab1 give 245.ab1. When build and
    // release are equal, the plain display drops the repeated number while the one with marks
    // keeps it, as 2.3 (2.3). Without a build the release stands alone; without a release there is
    // no display text at all.
    const Case table[] = {
        { "2.3", "245", std::nullopt, "245", "2.3 (245)", "2.3 (245)" },
        { "2.3", "245", "ab1", "245.ab1", "2.3 (245.ab1)", "2.3 (245.ab1)" },
        { "2.3", "2.3", std::nullopt, "2.3", "2.3", "2.3 (2.3)" },
        { "2.3", QVariant(), std::nullopt, std::nullopt, "2.3", "2.3" },
        { QVariant(), "245", std::nullopt, "245", std::nullopt, std::nullopt },
    };
    for (const Case& c : table) {
        const QVariantMap map = info(c.release, c.build);
        EXPECT_EQ(PromoManager::getAppBuildVersionWithSubId(map, c.subId), c.buildWithSubId);
        EXPECT_EQ(PromoManager::getAppReleaseVersionWithBuildNumber(map, c.subId), c.display);
        EXPECT_EQ(
            PromoManager::getAppReleaseVersionWithBuildNumberWithMarks(map, c.subId), c.displayWithMarks);
    }
}

TEST(PromoManagerTest, EditionAndOwnFolder)
{
    EXPECT_EQ(static_cast<int>(PromoManager::currentTarget()), SPACE_ATLAS_TARGET);
    EXPECT_EQ(PromoManager::isSiteVersion(), SPACE_ATLAS_TARGET == 0);
    EXPECT_FALSE(PromoManager::isTidySuite());
    // The home is replaced before the folder is asked for, so the expected path lies inside it.
    // The last check shows that asking for the path does not create the folder.
    testsupport::TempHome home;
    EXPECT_EQ(PromoManager::subfolderNameInApplicationSupport(), home.home() + "/.local/share/SpaceAtlas");
    EXPECT_FALSE(QFileInfo::exists(home.home() + "/.local/share/SpaceAtlas"));
}

TEST(TargetPromoOptionsTest, SameOptionsInBothEditions)
{
    EXPECT_EQ(TargetPromoOptions::maxBiggestFiles(VCGTarget::site), 100);
    EXPECT_EQ(TargetPromoOptions::maxBiggestFiles(VCGTarget::delivered), 100);
    EXPECT_EQ(TargetPromoOptions::maxBiggestFiles(), 100);
    // The folder does not exist, so the answer cannot come from looking at the disk.
    EXPECT_TRUE(TargetPromoOptions::canScanFolderAt("/no/such/folder"));
    EXPECT_EQ(TargetPromoOptions::currentTarget(), kBuildTarget);
}

TEST(BundleSubIDManagerTest, AShippedSubIdWinsAndIsRemembered)
{
    testsupport::TempTree tree;
    platform::UserDefaults defaults(tree.path("defaults.json"));
    const QVariantMap shipped { { MainBundleInfo::kSubIdKey, "ab1" } };
    EXPECT_EQ(BundleSubIDManager::loadSubId(shipped, defaults), "ab1");
    // Written out before the second object reads the same file, so the value found there comes
    // from disk and not from memory.
    defaults.synchronize();
    // A later build without the entry still reports it.
    platform::UserDefaults later(tree.path("defaults.json"));
    EXPECT_EQ(BundleSubIDManager::loadSubId({}, later), "ab1");
}

// An unusable shipped value counts as absent: it is not stored, does not overwrite "zz9" and lets
// that earlier value through. The stored value is held to the same rule, so the integer 3 gives no
// sub id.
TEST(BundleSubIDManagerTest, AnEmptyOrNonTextSubIdIsIgnored)
{
    testsupport::TempTree tree;
    platform::UserDefaults defaults(tree.path("defaults.json"));
    EXPECT_EQ(BundleSubIDManager::loadSubId({ { MainBundleInfo::kSubIdKey, "" } }, defaults), std::nullopt);
    EXPECT_FALSE(defaults.contains(BundleSubIDManager::kDefaultsKey));
    defaults.setString(BundleSubIDManager::kDefaultsKey, "zz9");
    EXPECT_EQ(BundleSubIDManager::loadSubId({ { MainBundleInfo::kSubIdKey, "" } }, defaults), "zz9");
    EXPECT_EQ(BundleSubIDManager::loadSubId({ { MainBundleInfo::kSubIdKey, 5 } }, defaults), "zz9");
    EXPECT_EQ(defaults.stringForKey(BundleSubIDManager::kDefaultsKey), "zz9");
    defaults.setInteger(BundleSubIDManager::kDefaultsKey, 3);
    EXPECT_EQ(BundleSubIDManager::loadSubId({}, defaults), std::nullopt);
}

TEST(BundleSubIDManagerTest, AWriteReplacesTheValueInMemoryOnly)
{
    BundleSubIDManager::setSubId(QString("mem"));
    EXPECT_EQ(BundleSubIDManager::currentSubId(), "mem");
    // Called without arguments, the version text picks up the sub id held in memory, so the change
    // is visible there at once.
    EXPECT_EQ(PromoManager::getAppBuildVersionWithSubId(), QString(SPACE_ATLAS_BUILD_NUMBER) + ".mem");
    // The stored defaults must not receive the value, otherwise a temporary sub id would outlive
    // the process.
    EXPECT_NE(platform::UserDefaults::standard().stringForKey(BundleSubIDManager::kDefaultsKey), "mem");
    // Clearing also keeps "mem" from reaching tests that run later in this process.
    BundleSubIDManager::setSubId(std::nullopt);
    EXPECT_EQ(BundleSubIDManager::subIdForUserDisplay(), std::nullopt);
}
