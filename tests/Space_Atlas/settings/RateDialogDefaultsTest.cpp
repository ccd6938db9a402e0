/*
 * Settings are read and saved through RateDialogDefaults and CachedDefaultsValue on top of a
 * UserDefaults store whose file lies in a temporary tree. One table of keys, getters and setters
 * takes the boolean settings through the same checks: fresh, wrongly typed and saved. A second
 * store opened on the same file shows what has reached the disk, while the first getter call on a
 * holder fixes the answer until the next save. The later tests use the uncached accessors and the
 * holders directly, where a value that does not fit gives way to the default and then to an empty
 * value.
 */
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using platform::UserDefaults;

namespace {

// Ties a stored key to its accessors through member pointers, so a loop can call them as
// (settings.*setting.getter)().
struct SettingCase {
    // Also printed on failure, as the loops would otherwise not show which setting failed.
    const char* key;
    bool (RateDialogDefaults::*getter)();
    void (RateDialogDefaults::*setter)(bool);
    // The tests store or save the opposite of this, so an answer that merely repeats the default
    // is noticed.
    bool defaultValue;
};

// The keys are spelled as they are stored. The write-through test looks each one up in the file,
// so a key changed on one side only makes it fail.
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
    { "ShowCleanPergeableSpaceAlert", &RateDialogDefaults::showCleanPurgeableSpaceAlert,
        &RateDialogDefaults::setShowCleanPurgeableSpaceAlert, true },
    { "AllowRemovingHiddenFiles", &RateDialogDefaults::allowRemovingHiddenFiles,
        &RateDialogDefaults::setAllowRemovingHiddenFiles, false },
    { "NeedShowNewsAutomatically", &RateDialogDefaults::isNeedShowNewsAutomatically,
        &RateDialogDefaults::setIsNeedShowNewsAutomatically, true },
};

class RateDialogDefaultsTest : public ::testing::Test {
protected:
    // Returns the same path on each call, which lets several stores in one test share a file. Each
    // test has its own tree and so starts without one.
    QString file() const { return tree.path("defaults.json"); }
    testsupport::TempTree tree;
};

TEST_F(RateDialogDefaultsTest, FreshDefaultsAnswerTheirDefaultsAndWriteNothing)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    for (const SettingCase& setting : kSettings)
        EXPECT_EQ((settings.*setting.getter)(), setting.defaultValue) << setting.key;
    // Reading must not store the defaults: neither a key in memory nor a file may appear.
    EXPECT_TRUE(defaults.keys().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(RateDialogDefaultsTest, AStoredValueOfTheWrongTypeReadsAsTheDefault)
{
    {
        // The writer lives in an inner scope, so the strings can reach the store under test only
        // through the file. Each text says the opposite of the default: a setting that defaults to
        // true gets "NO", and a getter that parsed text would answer false.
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
        // Both numbers contradict the default: PlaySound defaults to true and is stored as 0,
        // ForceShowHint defaults to false and is stored as 1.0.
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
        // Opened after the setter, so it sees only what is already in the file; a save that waited
        // for a later flush would fail here.
        UserDefaults reread(file());
        EXPECT_EQ(reread.boolForKey(QLatin1String(setting.key)), !setting.defaultValue) << setting.key;
        EXPECT_EQ((settings.*setting.getter)(), !setting.defaultValue) << setting.key;
    }

    // Another writer changes a value after the first read: not seen during this run.
    UserDefaults other(file());
    // The loop above left this setting at true, the opposite of its default, so false is a real
    // change.
    other.setBool("AllowRemovingHiddenFiles", false);
    other.synchronize();
    // The store itself now knows the new value. The getter still answers true because its holder
    // keeps what it has.
    defaults.reload();
    EXPECT_TRUE(settings.allowRemovingHiddenFiles());
    // The next save through the store writes its own key and leaves the other writer's.
    settings.setPlaySoundBySelection(true);
    // Shows that a save does not write back the whole set of cached values: the holder still has
    // true for the second key, yet the file keeps false.
    UserDefaults reread(file());
    EXPECT_EQ(reread.boolForKey("PlaySound"), true);
    EXPECT_EQ(reread.boolForKey("AllowRemovingHiddenFiles"), false);
}

TEST_F(RateDialogDefaultsTest, EveryCallerSharesOneHolderPerSetting)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    // Compares addresses, not values: with a holder per caller, a save through one would leave the
    // others with their old cached value.
    EXPECT_EQ(&settings.cachedShowHintForSelectedItem(), &settings.cachedShowHintForSelectedItem());
    EXPECT_EQ(settings.needShowNewsAutomatically().key(), "NeedShowNewsAutomatically");
    EXPECT_NE(&settings.cachedPlaySoundBySelection(), &settings.cachedPlaySoundOnTheFinishOfScanning());
}

TEST_F(RateDialogDefaultsTest, AttachProfileReportIsYesUntilSetToNo)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    EXPECT_TRUE(settings.isNeedToAttachProfileReport());
    // Text put straight into the store leaves the answer at yes. The setter's boolean changes both
    // the answer and the stored value.
    defaults.setString("isNeedToAttachProfileReport", "NO");
    EXPECT_TRUE(settings.isNeedToAttachProfileReport());
    settings.setIsNeedToAttachProfileReport(false);
    EXPECT_FALSE(settings.isNeedToAttachProfileReport());
    EXPECT_EQ(defaults.boolForKey("isNeedToAttachProfileReport"), false);
}

TEST_F(RateDialogDefaultsTest, AnonymousDataIsSentUntilTheUserSaysNo)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    EXPECT_TRUE(settings.sendAnonymousData());
    settings.setSendAnonymousData(false);
    EXPECT_FALSE(settings.sendAnonymousData());
    // The stored key differs from the accessor's name, so it is checked literally; existing files
    // depend on that spelling.
    EXPECT_EQ(defaults.boolForKey("ga_sendAnonymousData"), false);
}

TEST_F(RateDialogDefaultsTest, UncachedAccessorsReadTheStoreEveryTime)
{
    UserDefaults defaults(file());
    RateDialogDefaults settings(defaults);
    EXPECT_EQ(settings.getUnsignedLongLongValueForKey("count", 7), 7u);
    // This is 2^64 - 16, too large for a signed 64-bit integer, and a double would round it to
    // 2^64. Getting it back exactly means it passed through neither.
    settings.saveUnsignedLongLongValue(0xFFFFFFFFFFFFFFF0ull, "count");
    EXPECT_EQ(settings.getUnsignedLongLongValueForKey("count", 7), 0xFFFFFFFFFFFFFFF0ull);
    // Replaces the number behind the accessor's back. The next read gives 7 at once, so nothing
    // was cached, and the text is not parsed to 12.
    defaults.setString("count", "12");
    EXPECT_EQ(settings.getUnsignedLongLongValueForKey("count", 7), 7u);

    EXPECT_TRUE(settings.getBoolValueForKey("flag", true));
    settings.saveBoolValue(false, "flag");
    // The default passed is still true, so false can only come from the store.
    EXPECT_FALSE(settings.getBoolValueForKey("flag", true));

    EXPECT_EQ(settings.getArrayValueForKey("list", { "a" }), QStringList { "a" });
    settings.saveArrayValue({ "x", "y" }, "list");
    EXPECT_EQ(settings.getArrayValueForKey("list", { "a" }), (QStringList { "x", "y" }));
    settings.saveDictionaryValue({ { "k", QVariant(qint64(1)) } }, "map");
    EXPECT_EQ(settings.getDictionaryValueForKey("map", {}).value("k").toLongLong(), 1);
    // The key holds a list by now, so the read as a dictionary gives the default passed in.
    EXPECT_EQ(settings.getDictionaryValueForKey("list", { { "d", true } }).value("d"), QVariant(true));
}

// A stored number that an unsigned 64-bit value cannot hold reads as the default, never as a
// converted one.
TEST_F(RateDialogDefaultsTest, UnsignedReadsOfNumbersOutOfRangeGiveTheDefault)
{
    // The store function writes "count" with whichever typed setter the case needs; expected is 7
    // where the default must be used.
    struct Case {
        const char* name;
        std::function<void(UserDefaults&)> store;
        quint64 expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Converting a double outside the target's range is undefined in C++, so the range has to be
    // checked before the conversion. 2^64 is the first value too large, one above the largest
    // unsigned. A fraction within range is cut, 42.9 to 42, and true counts as 1.
    const Case cases[] = {
        { "negative integer", [](UserDefaults& d) { d.setInteger("count", -1); }, 7 },
        { "lowest integer",
            [](UserDefaults& d) { d.setInteger("count", std::numeric_limits<qint64>::min()); }, 7 },
        { "negative double", [](UserDefaults& d) { d.setDouble("count", -1.0); }, 7 },
        { "double of 2^64", [](UserDefaults& d) { d.setDouble("count", 18446744073709551616.0); }, 7 },
        { "huge double", [](UserDefaults& d) { d.setDouble("count", 1e300); }, 7 },
        { "not a number", [&](UserDefaults& d) { d.setDouble("count", nan); }, 7 },
        { "infinity", [&](UserDefaults& d) { d.setDouble("count", infinity); }, 7 },
        { "fraction", [](UserDefaults& d) { d.setDouble("count", 42.9); }, 42 },
        { "largest unsigned",
            [](UserDefaults& d) { d.setUnsignedInteger("count", std::numeric_limits<quint64>::max()); },
            std::numeric_limits<quint64>::max() },
        { "boolean", [](UserDefaults& d) { d.setBool("count", true); }, 1 },
    };
    for (const Case& c : cases) {
        // All cases share one file and one key, so each store call replaces the value of the case
        // before.
        UserDefaults defaults(file());
        c.store(defaults);
        RateDialogDefaults settings(defaults);
        EXPECT_EQ(settings.getUnsignedLongLongValueForKey("count", 7), c.expected) << c.name;
        // A holder falls back to its default, then to 0.
        auto holder = CachedDefaultsValue::create("count", QVariant(qint64(7)), defaults);
        EXPECT_EQ(holder->getUnsignedLongLongValue(), c.expected) << c.name;
        auto withoutDefault = CachedDefaultsValue::create("count", std::nullopt, defaults);
        // Here 7 stands for "default used", so without a default it becomes 0: the case -1 gives
        // 7, 7 and 0, the case 42.9 gives 42 three times. This works as long as no case stores a
        // value that reads as 7 itself.
        EXPECT_EQ(withoutDefault->getUnsignedLongLongValue(), c.expected == 7 ? 0 : c.expected) << c.name;
    }
    UserDefaults defaults(file());
    // The default passes through the same range check as a stored value: -3.0 does not fit, so the
    // answer is 0.
    EXPECT_EQ(
        CachedDefaultsValue::create("missing", QVariant(-3.0), defaults)->getUnsignedLongLongValue(), 0u);
}

TEST(CachedDefaultsValueTest, NoKeyNoHolder)
{
    testsupport::TempTree tree;
    UserDefaults defaults(tree.path("defaults.json"));
    // An empty key gives a null pointer and not a holder that fails later, so a caller with a
    // computed key has to check.
    EXPECT_EQ(CachedDefaultsValue::create(QString(), QVariant(true), defaults), nullptr);
}

TEST(CachedDefaultsValueTest, TypedGettersFallBackToTheDefaultThenToEmpty)
{
    testsupport::TempTree tree;
    UserDefaults defaults(tree.path("defaults.json"));
    // A dictionary under the key makes the stored value present but of the wrong type for the list
    // getter.
    defaults.setDictionary("arrayKey", { { "a", true } });
    auto arrayHolder = CachedDefaultsValue::create("arrayKey", QVariant(QStringList { "d" }), defaults);
    EXPECT_EQ(arrayHolder->getArrayValue(), QStringList { "d" });

    // The text default fits none of the four getters. QVariant's own conversion would turn "text"
    // into true, so the false below shows that the type is checked first.
    auto wrongDefault = CachedDefaultsValue::create("missing", QVariant(QStringLiteral("text")), defaults);
    EXPECT_FALSE(wrongDefault->getBoolValue());
    EXPECT_EQ(wrongDefault->getUnsignedLongLongValue(), 0u);
    EXPECT_EQ(wrongDefault->getArrayValue(), std::nullopt);
    EXPECT_EQ(wrongDefault->getDictionaryValue(), std::nullopt);
    // Falling back must not leave the default behind in the store.
    EXPECT_FALSE(defaults.contains("missing"));
}

TEST(CachedDefaultsValueTest, SavingNoneRemovesTheKey)
{
    testsupport::TempTree tree;
    UserDefaults defaults(tree.path("defaults.json"));
    auto holder = CachedDefaultsValue::create("list", std::nullopt, defaults);
    holder->saveArrayValue(QStringList { "a", "b" });
    EXPECT_EQ(UserDefaults(tree.path("defaults.json")).stringListForKey("list"), (QStringList { "a", "b" }));
    // None removes the key instead of storing an empty list, and the holder must drop its cached
    // list too, as the last read shows.
    holder->saveArrayValue(std::nullopt);
    EXPECT_FALSE(UserDefaults(tree.path("defaults.json")).contains("list"));
    EXPECT_EQ(holder->getArrayValue(), std::nullopt);

    // A holder is not bound to one type: the key that held a list now takes a number.
    holder->saveUnsignedLongLongValue(42);
    EXPECT_EQ(holder->getUnsignedLongLongValue(), 42u);
    EXPECT_EQ(UserDefaults(tree.path("defaults.json")).integerForKey("list"), 42);
}

} // namespace
