/*
 * Exercises the stored rules that decide when to ask for a rating, then the star window that acts
 * on the answer. A fixture joins a settings store in a temporary folder, a bundle and a clock kept
 * in a plain field, so a test moves time by assigning to that field. The window tests add a
 * scheduler advanced by hand and a list that collects opened addresses instead of launching
 * anything. A click on a star ends in the same settings object, so a test can check both the
 * address opened and the stored rating.
 */
#include "VelmoraRate/RateDialogUserDefaults.h"
#include "VelmoraRate/RateStarButton.h"
#include "VelmoraRate/StarRateWindowController.h"
#include "support/FakeScheduler.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

struct RateDialogFixture {
    QTemporaryDir folder;
    platform::UserDefaults store { folder.filePath("defaults.json") };
    QDateTime now = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    Bundle bundle { QVariantMap {
        { "CFBundleVersion", "3.1.2" }, { "CFBundleIdentifier", "com.velmora.spaceatlas" } } };
    // The lambda reads now through this on each call, so the fixture must not be copied or moved.
    // The store needs the folder, and this member needs the store and bundle, so the declaration
    // order matters.
    RateDialogUserDefaults defaults { store, bundle, [this] { return now; } };
};

} // namespace

TEST(RateDialogUserDefaultsTest, FirstScanAndVersion)
{
    RateDialogFixture f;
    // With no scan recorded yet, the getter answers with the current time.
    EXPECT_EQ(f.defaults.getFirstScanDate(), f.now);
    f.defaults.onScanBegin();
    const QDateTime first = f.now;
    f.now = f.now.addDays(3);
    // The second scan, three days on, must leave the first date alone, because the waiting period
    // is measured from it.
    f.defaults.onScanBegin();
    EXPECT_EQ(f.defaults.getFirstScanDate(), first);
    EXPECT_EQ(f.defaults.getRateDialogLastShowDate(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));

    // Only the first two parts of the version are kept, so 3.1.2 and 3.1.3 count as the same
    // version. Text without a dot is used whole, and a missing value gives an empty string.
    EXPECT_EQ(f.defaults.getAppVersion(), "3.1");
    EXPECT_EQ(
        RateDialogUserDefaults(f.store, Bundle(QVariantMap { { "CFBundleVersion", "120" } })).getAppVersion(),
        "120");
    EXPECT_EQ(RateDialogUserDefaults(f.store, Bundle(QVariantMap())).getAppVersion(), "");
}

TEST(RateDialogUserDefaultsTest, AVersionChangeForgetsTheRating)
{
    RateDialogFixture f;
    // Storing the version that the bundle's 3.1.2 shortens to lets the rating be recorded without
    // a version change.
    f.store.setString(RateDialogUserDefaults::lastVersionKey, "3.1");
    f.defaults.onUserRate();
    EXPECT_FALSE(f.defaults.isCanRate());
    EXPECT_TRUE(f.defaults.isUserRate());

    f.store.setString(RateDialogUserDefaults::lastVersionKey, "3.0");
    // The stored 3.0 differs from 3.1, so this call drops the rating and the show date and then
    // stores 3.1. No show date is left even though the call reports a show.
    f.defaults.onRateNotificationShowed();
    EXPECT_TRUE(f.defaults.isCanRate());
    EXPECT_FALSE(f.store.contains(RateDialogUserDefaults::isUsedKey));
    EXPECT_FALSE(f.store.contains(RateDialogUserDefaults::showDateKey));
    EXPECT_EQ(f.store.stringForKey(RateDialogUserDefaults::lastVersionKey), "3.1");
}

TEST(RateDialogUserDefaultsTest, ShowRuleWaitsADayAfterTheFirstScanAndAWeekAfterAShow)
{
    RateDialogFixture f;
    f.defaults.onScanBegin();
    struct Step {
        qint64 secondsLater;
        bool show;
    };
    // The steps add up: 86399 seconds is one short of a day, and one more reaches 86400, where the
    // answer turns true. The limit itself is included.
    for (const Step& step : { Step { 86399, false }, Step { 1, true } }) {
        f.now = f.now.addSecs(step.secondsLater);
        EXPECT_EQ(f.defaults.isNeedShowRateNotification(), step.show) << step.secondsLater;
    }
    f.defaults.onRateNotificationShowed();
    // A show starts a longer wait of 7 * 86400 = 604800 seconds, checked one second before and
    // exactly at the limit.
    f.now = f.now.addSecs(604799);
    EXPECT_FALSE(f.defaults.isNeedShowRateNotification());
    f.now = f.now.addSecs(1);
    EXPECT_TRUE(f.defaults.isNeedShowRateNotification());
    // A rating outweighs the elapsed time, which alone would allow another show.
    f.defaults.onUserRate();
    EXPECT_FALSE(f.defaults.isNeedShowRateNotification());
}

namespace {

struct StarDialogTest : ::testing::Test {
    RateDialogFixture f;
    FakeScheduler scheduler;
    QList<QUrl> opened;
    // Declared last because environment() hands out pointers to the members above; the controller
    // is also destroyed before them.
    StarRateWindowController controller { environment() };

    RateDialogView::Environment environment()
    {
        RateDialogView::Environment e;
        e.defaults = &f.defaults;
        e.scheduler = &scheduler;
        e.openUrl = [this](const QUrl& url) { opened.append(url); };
        e.storeRatingPage = QUrl("https://store.example/rate");
        e.supportAddress = "support@example.com";
        e.appName = "Space Atlas";
        e.bundle = f.bundle;
        return e;
    }
    RateDialogView& view()
    {
        // The window is built on request, so it has to be asked for before the dialog view is
        // dereferenced.
        controller.window();
        return *controller.dialogView();
    }
};


TEST_F(StarDialogTest, TheWindowIsMadeOnlyWhenAskedForWithTheVersionFilledIn)
{
    EXPECT_FALSE(controller.isWindowLoaded());
    QWidget* window = controller.window();
    EXPECT_TRUE(controller.isWindowLoaded());
    EXPECT_EQ(window->windowTitle(), "Rate Space Atlas 3.1.2");
    EXPECT_EQ(view().deservesLabel()->text(), "Does Space Atlas 3.1.2 deserve five stars?");
    // Stars are indexed from 0 but counted from 1, so index 2 means three stars. A null button
    // counts as none.
    EXPECT_EQ(view().getCountStarsFromButton(view().star(2)), 3);
    EXPECT_EQ(view().getCountStarsFromButton(nullptr), 0);
}

TEST_F(StarDialogTest, MovingAlongTheStarsNeverFlashesThemSilver)
{
    RateDialogView& dialog = view();
    QWidget* window = controller.window();
    window->show();
    dialog.onMouseEnteredButton(dialog.star(2));
    // Leaving a star does not clear the row at once. The next star is entered 50 ms later, and
    // after a further 100 ms indexes 0 to 3 must be gold, so the earlier exit has not wiped them.
    dialog.onMouseExitButton(dialog.star(2));
    scheduler.advance(50);
    dialog.onMouseEnteredButton(dialog.star(3));
    scheduler.advance(100);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(dialog.isGold(index), index < 4) << index;
    // The stars show it: the fourth star's centre is gold, the fifth's silver.
    const QImage image = window->grab().toImage();
    auto centre = [&](int index) {
        RateStarButton* star = dialog.star(index);
        // mapTo gives logical coordinates while the grabbed image is in device pixels, hence the
        // scaling.
        return image.pixelColor(star->mapTo(window, star->rect().center()) * window->devicePixelRatioF());
    };
    // Gold has far more red than blue, while silver is close to grey. The wide margins leave room
    // for shading.
    EXPECT_GT(centre(3).red(), centre(3).blue() + 100);
    EXPECT_LT(std::abs(centre(4).red() - centre(4).blue()), 40);

    // No other star is entered this time, so the row does turn silver within 100 ms.
    dialog.onMouseExitButton(dialog.star(3));
    scheduler.advance(100);
    for (int index = 0; index < 5; ++index)
        EXPECT_FALSE(dialog.isGold(index)) << index;
    window->close();
}

TEST_F(StarDialogTest, ThreeStarsWriteToSupportAndFourOpenTheStore)
{
    view().star(2)->click();
    ASSERT_EQ(opened.size(), 1);
    const QUrl mail = opened.first();
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "support@example.com");
    // The address carries spaces and line breaks in encoded form, so the values are decoded before
    // they are compared.
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("Subject", QUrl::FullyDecoded), "Space Atlas Concern");
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith("\n\nSent from:Space Atlas v3.1.2\ncom.velmora.spaceatlas\n"))
        << body.toStdString();
    EXPECT_TRUE(f.defaults.isUserRate());

    // The first click already set this flag; removing it makes the last check prove that four
    // stars record a rating too.
    f.store.removeObjectForKey(RateDialogUserDefaults::isUsedKey);
    view().star(3)->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], QUrl("https://store.example/rate"));
    EXPECT_TRUE(f.defaults.isUserRate());
}

} // namespace
