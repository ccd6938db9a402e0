/*
 * Clicks through the general preferences page and checks what each click leaves behind: the value
 * in the defaults file, the notification posted and the colour the box paints. The fixture puts
 * the page over settings of its own in a temporary folder, so its tests start with nothing stored
 * and can't disturb one another. The last test uses the process-wide defaults instead, since the
 * collection it checks takes its rule from there.
 */
#include "Space_Atlas/app/PreferencesGeneralView.h"
#include "Space_Atlas/operations/CollectionFixture.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The members depend on their order of declaration: the path needs the folder, the defaults need
// the path, the settings need the defaults and the page needs the settings. Destruction runs the
// other way, so the page goes before the settings it refers to.
struct GeneralPageTest : ::testing::Test {
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("defaults.json"));
    platform::UserDefaults defaults { file };
    RateDialogDefaults settings { defaults };
    PreferencesGeneralView page { settings };
    // The observer is registered with a weak pointer to this object, whose lifetime matches that
    // of the fixture the callback captures by address.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int posts = 0;

    void SetUp() override
    {
        platform::NotificationCenter::defaultCenter().addObserver(
            PreferencesGeneralView::allowRemovingHiddenFilesChangedNotification, std::weak_ptr<void>(owner),
            [this](const platform::Notification& note) {
                EXPECT_EQ(note.object, nullptr);
                EXPECT_TRUE(note.userInfo.isEmpty());
                ++posts;
            });
        page.resize(560, 340);
        // Runs after the observer is in place, so a notification posted by merely filling the page
        // would be counted and would upset the totals the tests expect.
        page.updateData();
    }

    // What a new reader of the defaults file finds: the click was written through.
    std::optional<bool> storedOnDisk(const char* key) const
    {
        // A second store opened on the same file sees only what has reached the disk, not what the
        // fixture's store holds in memory. A key that was never written gives no value, which the
        // tests tell apart from a stored false.
        platform::UserDefaults reread(file);
        return reread.boolForKey(QLatin1String(key));
    }

    static QColor boxColour(ImageCheckBox& box)
    {
        // The image is in device pixels, so the logical x of 4 is scaled: at a ratio of 2 it reads
        // column 8. The height comes from the image itself and needs no scaling.
        const QImage image = box.grab().toImage();
        return image.pixelColor(int(4 * image.devicePixelRatio()), image.height() / 2);
    }
};

TEST_F(GeneralPageTest, FreshSettingsTickSoundsAndHintOnly)
{
    // Nothing has been stored yet, so these are the values the settings fall back to.
    EXPECT_TRUE(page.playSoundBySelectionCheckbox()->isChecked());
    EXPECT_TRUE(page.playSoundOnTheFinishOfScanningCheckbox()->isChecked());
    EXPECT_TRUE(page.showHintForSelectedItemCheckbox()->isChecked());
    EXPECT_FALSE(page.regularHintCheckbox()->isChecked());
    EXPECT_FALSE(page.allowRemovingHiddenFiles()->isChecked());
}

TEST_F(GeneralPageTest, TheAnalyticsSettingIsNotOfferedAndTheWarningAlwaysShows)
{
    // isVisible() is false for every child of a hidden page, so without this the checks for hidden
    // parts would pass for no reason.
    page.show();
    EXPECT_FALSE(page.sendAnonymousDataCheckbox()->isVisible());
    EXPECT_FALSE(page.sendAnonymousDataTextView()->isVisible());
    EXPECT_FALSE(page.separatorView()->isVisible());
    EXPECT_TRUE(page.separatorView1()->isVisible());
    EXPECT_TRUE(page.allowRemovingHiddenFilesWarningLabel()->isVisible());
    QTest::mouseClick(page.allowRemovingHiddenFiles(), Qt::LeftButton);
    EXPECT_TRUE(page.allowRemovingHiddenFilesWarningLabel()->isVisible());
}

TEST_F(GeneralPageTest, EachHiddenFilesClickStoresAtOnceAndPostsOnce)
{
    page.show();
    ImageCheckBox& box = *page.allowRemovingHiddenFiles();
    // The starting colour serves as the reference, so the test needs no fixed colour and still
    // proves that the second click brings back the same look.
    const QColor unticked = boxColour(box);

    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(storedOnDisk("AllowRemovingHiddenFiles"), true);
    EXPECT_EQ(posts, 1);
    // The box shows its tick.
    EXPECT_NE(boxColour(box), unticked);

    QTest::mouseClick(&box, Qt::LeftButton);
    // Unticking must write an explicit false; a removed key would give no value and fail here.
    EXPECT_EQ(storedOnDisk("AllowRemovingHiddenFiles"), false);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(boxColour(box), unticked);

    // Refreshing the page is no click: nothing is posted.
    page.updateData();
    EXPECT_EQ(posts, 2);
}

TEST_F(GeneralPageTest, EveryBoxWritesItsOwnSettingWithoutTouchingTheOthers)
{
    page.show();
    // Each box is clicked once, so each stored value must be the opposite of its starting state:
    // the three that begin ticked end as false and the regular hint ends as true.
    QTest::mouseClick(page.showHintForSelectedItemCheckbox(), Qt::LeftButton);
    QTest::mouseClick(page.regularHintCheckbox(), Qt::LeftButton);
    QTest::mouseClick(page.playSoundBySelectionCheckbox(), Qt::LeftButton);
    QTest::mouseClick(page.playSoundOnTheFinishOfScanningCheckbox(), Qt::LeftButton);

    // The regular hint stays available with hints off.
    EXPECT_TRUE(page.regularHintCheckbox()->isEnabled());
    EXPECT_EQ(storedOnDisk("ShowHint"), false);
    EXPECT_EQ(storedOnDisk("ForceShowHint"), true);
    EXPECT_EQ(storedOnDisk("PlaySound"), false);
    EXPECT_EQ(storedOnDisk("PlayFinishSound"), false);
    EXPECT_FALSE(storedOnDisk("AllowRemovingHiddenFiles").has_value());
    EXPECT_EQ(posts, 0);
}

TEST(GeneralPageAndCollection, TurningHiddenFilesOffTakesHiddenItemsOutOfTheCollection)
{
    // Comes before the page is filled, because the box must start ticked for the single click
    // below to turn the setting off.
    HiddenFilesSetting setting(true);
    // The page writes the process's defaults, which the collection's selection rule reads.
    RateDialogDefaults settings(platform::UserDefaults::standard());
    PreferencesGeneralView page(settings);
    page.updateData();
    page.show();
    ASSERT_TRUE(page.allowRemovingHiddenFiles()->isChecked());

    CollectionFixture fixture;
    fixture.collection->model().addItemsToCollection(
        { fixture.ref(fixture.hid), fixture.ref(fixture.b), fixture.ref(fixture.in) });
    ASSERT_EQ(fixture.entryPaths().size(), 3);

    QTest::mouseClick(page.allowRemovingHiddenFiles(), Qt::LeftButton);
    // Of the three entries only b remains. The items are asked as well as the list, so an item
    // dropped from the list but still marked as collected would be caught.
    EXPECT_EQ(fixture.entryPaths(), QStringList({ "/mnt/disk/b" }));
    EXPECT_FALSE(fixture.hid->isCollected());
    EXPECT_FALSE(fixture.in->isCollected());
}

} // namespace
