#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using platform::UserDefaults;

namespace {

struct SettingCase {
    const char* key;
    bool (RateDialogDefaults::*getter)();
    void (RateDialogDefaults::*setter)(bool);
    bool defaultValue;
};

const SettingCase kSettings[] = {
    { "PlaySound", &RateDialogDefaults::playSoundBySelection, &RateDialogDefaults::setPlaySoundBySelection,
        true },
    { "PlayFinishSound", &RateDialogDefaults::playSoundOnTheFinishOfScanning,
        &RateDialogDefaults::setPlaySoundOnTheFinishOfScanning, true },
    { "ShowHint", &RateDialogDefaults::showHintForSelectedItem,
        &RateDialogDefaults::setShowHintForSelectedItem, true },
    { "ForceShowHint", &RateDialogDefaults::showRegularHint, &RateDialogDefaults::setShowRegularHint, false },
    { "SuppressSomeFoldersNotScannedAlert", &RateDialogDefaults::suppressSomeFoldersNotScannedAlert,
        &RateDialogDefaults::setSuppressSomeFoldersNotScannedAlert, false },
    { "ShowCleanPergeableSpaceAlert", &RateDialogDefaults::showCleanPergeableSpaceAlert,
        &RateDialogDefaults::setShowCleanPergeableSpaceAlert, true },
    { "AllowRemovingHiddenFiles", &RateDialogDefaults::allowRemovingHiddenFiles,
        &RateDialogDefaults::setAllowRemovingHiddenFiles, false },
    { "NeedShowNewsAutomatically", &RateDialogDefaults::isNeedShowNewsAutomatically,
        &RateDialogDefaults::setIsNeedShowNewsAutomatically, true },
};

class RateDialogDefaultsTest : public ::testing::Test {
protected:
    QString file() const { return tree.path("defaults.json"); }
    testsupport::TempTree tree;
};

} // namespace

TEST_F(RateDialogDefaultsTest, FreshDefaultsAnswerTheirDefaultsAndWriteNothing)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    for (const SettingCase& setting : kSettings)
        EXPECT_EQ((settings.*setting.getter)(), setting.defaultValue) << setting.key;
    EXPECT_TRUE(defaults.keys().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(RateDialogDefaultsTest, AStoredValueOfTheWrongTypeReadsAsTheDefault)
{
    {
        UserDefaults writer(file());
        for (const SettingCase& setting : kSettings)
            writer.setString(QLatin1String(setting.key), setting.defaultValue ? "NO" : "YES");
    }
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    for (const SettingCase& setting : kSettings)
        EXPECT_EQ((settings.*setting.getter)(), setting.defaultValue) << setting.key;
}

TEST_F(RateDialogDefaultsTest, AStoredNumberCountsAsABoolean)
{
    {
        UserDefaults writer(file());
        writer.setInteger("PlaySound", 0);
        writer.setDouble("ForceShowHint", 1.0);
    }
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    EXPECT_FALSE(settings.playSoundBySelection());
    EXPECT_TRUE(settings.showRegularHint());
}

TEST_F(RateDialogDefaultsTest, ASaveWritesThroughAndLaterReadsComeFromTheCache)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    for (const SettingCase& setting : kSettings) {
        (settings.*setting.setter)(!setting.defaultValue);
        UserDefaults reread(file());
        EXPECT_EQ(reread.boolForKey(QLatin1String(setting.key)), !setting.defaultValue) << setting.key;
        EXPECT_EQ((settings.*setting.getter)(), !setting.defaultValue) << setting.key;
    }

    // Another writer changes a value after the first read: not seen during this run.
    UserDefaults other(file());
    other.setBool("AllowRemovingHiddenFiles", false);
    defaults.reload();
    EXPECT_TRUE(settings.allowRemovingHiddenFiles());
    // The next save through the store overwrites it.
    settings.setPlaySoundBySelection(true);
    EXPECT_EQ(UserDefaults(file()).boolForKey("PlaySound"), true);
}

TEST_F(RateDialogDefaultsTest, EveryCallerSharesOneHolderPerSetting)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    EXPECT_EQ(&settings.cachedShowHintForSelectedItem(), &settings.cachedShowHintForSelectedItem());
    EXPECT_EQ(settings.needShowNewsAutomatically().key(), "NeedShowNewsAutomatically");
    EXPECT_NE(&settings.cachedPlaySoundBySelection(), &settings.cachedPlaySoundOnTheFinishOfScanning());
}

TEST_F(RateDialogDefaultsTest, AttachProfileReportIsYesUntilSetToNo)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    EXPECT_TRUE(settings.isNeedToAttachProfileReport());
    defaults.setString("isNeedToAttachProfileReport", "NO");
    EXPECT_TRUE(settings.isNeedToAttachProfileReport());
    settings.setIsNeedToAttachProfileReport(false);
    EXPECT_FALSE(settings.isNeedToAttachProfileReport());
    EXPECT_EQ(defaults.boolForKey("isNeedToAttachProfileReport"), false);
}

TEST_F(RateDialogDefaultsTest, UncachedAccessorsReadTheStoreEveryTime)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    EXPECT_EQ(settings.getUnsignedLongLongValueForKey("count", 7), 7u);
    settings.saveUnsignedLongLongValue(0xFFFFFFFFFFFFFFF0ull, "count");
    EXPECT_EQ(settings.getUnsignedLongLongValueForKey("count", 7), 0xFFFFFFFFFFFFFFF0ull);
    defaults.setString("count", "12");
    EXPECT_EQ(settings.getUnsignedLongLongValueForKey("count", 7), 7u);

    EXPECT_TRUE(settings.getBoolValueForKey("flag", true));
    settings.saveBoolValue(false, "flag");
    EXPECT_FALSE(settings.getBoolValueForKey("flag", true));

    EXPECT_EQ(settings.getArrayValueForKey("list", { "a" }), QStringList { "a" });
    settings.saveArrayValue({ "x", "y" }, "list");
    EXPECT_EQ(settings.getArrayValueForKey("list", { "a" }), (QStringList { "x", "y" }));
    settings.saveDictionaryValue({ { "k", QVariant(qint64(1)) } }, "map");
    EXPECT_EQ(settings.getDictionaryValueForKey("map", {}).value("k").toLongLong(), 1);
    EXPECT_EQ(settings.getDictionaryValueForKey("list", { { "d", true } }).value("d"), QVariant(true));
}

TEST(CachedDefaultsValueTest, NoKeyNoHolder)
{
    testsupport::TempTree tree;
    UserDefaults defaults(tree.path("defaults.json"));
    EXPECT_EQ(CachedDefaultsValue::create(QString(), QVariant(true), defaults), nullptr);
}

TEST(CachedDefaultsValueTest, TypedGettersFallBackToTheDefaultThenToEmpty)
{
    testsupport::TempTree tree;
    UserDefaults defaults(tree.path("defaults.json"));
    defaults.setDictionary("arrayKey", { { "a", true } });
    auto arrayHolder = CachedDefaultsValue::create("arrayKey", QVariant(QStringList { "d" }), defaults);
    EXPECT_EQ(arrayHolder->getArrayValue(), QStringList { "d" });

    auto wrongDefault = CachedDefaultsValue::create("missing", QVariant(QStringLiteral("text")), defaults);
    EXPECT_FALSE(wrongDefault->getBoolValue());
    EXPECT_EQ(wrongDefault->getUnsignedLongLongValue(), 0u);
    EXPECT_EQ(wrongDefault->getArrayValue(), std::nullopt);
    EXPECT_EQ(wrongDefault->getDictionaryValue(), std::nullopt);
    EXPECT_FALSE(defaults.contains("missing"));
}

TEST(CachedDefaultsValueTest, SavingNoneRemovesTheKey)
{
    testsupport::TempTree tree;
    UserDefaults defaults(tree.path("defaults.json"));
    auto holder = CachedDefaultsValue::create("list", std::nullopt, defaults);
    holder->saveArrayValue(QStringList { "a", "b" });
    EXPECT_EQ(UserDefaults(tree.path("defaults.json")).stringListForKey("list"), (QStringList { "a", "b" }));
    holder->saveArrayValue(std::nullopt);
    EXPECT_FALSE(UserDefaults(tree.path("defaults.json")).contains("list"));
    EXPECT_EQ(holder->getArrayValue(), std::nullopt);

    holder->saveUnsignedLongLongValue(42);
    EXPECT_EQ(holder->getUnsignedLongLongValue(), 42u);
    EXPECT_EQ(UserDefaults(tree.path("defaults.json")).integerForKey("list"), 42);
}
