/*
 * Tests the alerts around freeing purgeable space, using a script that holds the answer to give
 * and records which alerts were shown and on which window. The confirmation test also follows the
 * suppression setting, which is kept in a defaults file in a temporary directory. The last test
 * joins the alerts to a PurgeableSpaceCleaner whose recovery service does not support freeing, and
 * follows one request to its end. Ownership of the alerts is shared, and teardown waits until the
 * fixture holds the last reference.
 */
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "Space_Atlas/scanning/PSCleanerAlertsManager.h"
#include "Space_Atlas/scanning/UnsupportedDiskSpaceRecoveryService.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/texts/PSCleanerAlertsManagerLocalizable.h"
#include "VLCommonCocoaControls/AnsweringAlert.h"
#include "platform/UserDefaults.h"
#include "support/FakeScheduler.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

using Texts = PSCleanerAlertsManagerLocalizable;

// Members are built in the order written and destroyed in reverse. The defaults need the
// directory, the settings need the defaults, and the alerts are handed the window, the settings
// and the script, so they come last.
class PurgeableSpaceAlertsTest : public testing::Test {
protected:
    QTemporaryDir store;
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
    RateDialogDefaults settings { defaults };
    std::shared_ptr<AnsweringAlert::Script> script = std::make_shared<AnsweringAlert::Script>();
    QWidget window;
    std::shared_ptr<PSCleanerAlertsManager> alerts = std::make_shared<PSCleanerAlertsManager>(&window,
        PSCleanerAlertsManager::Environment { &settings, AnsweringAlert::factory(script), "Space Atlas" });

    // A use count of 1 is the fixture's own reference. qWaitFor runs the event loop while it
    // waits, which lets the queued release happen; a plain sleep would not.
    void TearDown() override
    {
        // A recovery's queue lets go of its operation, which holds these alerts, through the
        // main queue. Left to the application's end, that event would destroy the alerts'
        // widgets while Qt deletes the events left over, which deadlocks.
        EXPECT_TRUE(QTest::qWaitFor([this] { return alerts.use_count() == 1; }, 5000));
    }

    // Scripts the button and the suppression tick, asks, and returns what the callback received.
    // The callback writes to a local, so it must run before showConfirmAlertIfNeed returns. An
    // empty result means that it did not, and it compares unequal to both true and false.
    std::optional<bool> confirm(int response, bool tick)
    {
        script->response = response;
        script->tickSuppression = tick;
        std::optional<bool> answer;
        alerts->showConfirmAlertIfNeed(
            "/media/kim/Backup", 20'000'000'000, [&](bool freeUp) { answer = freeUp; });
        return answer;
    }
};

TEST_F(PurgeableSpaceAlertsTest, TheConfirmationAsksWithAppSizeAndVolumeAndKeepsTheSuppressionWhicheverButton)
{
    // Return codes count up from firstButtonReturn in the order of the buttons, so Cancel, the
    // second one, is one higher.
    constexpr int cancel = VLAlert::firstButtonReturn + 1;
    EXPECT_EQ(confirm(VLAlert::firstButtonReturn, false), true);
    EXPECT_TRUE(settings.showCleanPurgeableSpaceAlert());
    ASSERT_EQ(script->shown.size(), 1u);
    const std::shared_ptr<AnsweringAlert> alert = script->shown[0];
    EXPECT_EQ(alert->messageText(), "Free Up Purgeable Disk Space");
    // The alert is given the path /media/kim/Backup and names the disk by its last part, Backup.
    EXPECT_EQ(alert->informativeText(),
        "Space Atlas will free up " + Geometrics::convertToStringFromFileSize(20'000'000'000)
            + " on the disk Backup.\nThe process could take some significant time. Please wait until the "
              "process "
              "is finished.");
    EXPECT_EQ(alert->buttons(), (QStringList { "Free Up", "Cancel" }));
    EXPECT_TRUE(alert->showsSuppressionButton());
    EXPECT_EQ(script->windows, (std::vector<QWidget*> { &window }));

    // The tick is stored even though the answer is Cancel, so the next call has nothing to show.
    EXPECT_EQ(confirm(cancel, true), false);
    EXPECT_FALSE(settings.showCleanPurgeableSpaceAlert());

    // Turned off: the answer is yes, with no alert.
    EXPECT_EQ(confirm(cancel, false), true);
    // Three questions but two alerts. Cancel was scripted for the third as well, so its yes cannot
    // have come from an alert.
    EXPECT_EQ(script->shown.size(), 2u);
}

TEST_F(PurgeableSpaceAlertsTest, ResultErrorAndRefusalSheets)
{
    alerts->showRecoveryResult(14'000'000'000);
    alerts->showUndefinedVolumeFreeSize();
    alerts->showRecoveryError("Disk <b>busy</b>");
    alerts->showRecoveryNotCompleted();
    alerts->showCanPerformAlert(CollectionAction::move);
    // The loop below pairs alerts with expected texts by index, in the order of the five calls
    // above. A different count has to stop the test here, before an index could run past the
    // table.
    ASSERT_EQ(script->shown.size(), 5u);

    struct Expected {
        QString message, information;
    };
    const Expected expected[] = {
        { "The space was freed up for " + Geometrics::convertToStringFromFileSize(14'000'000'000),
            "Purgeable space was freed up." },
        { "Free Up Purgeable Disk Space", "Undefined volume free size" },
        // Outside text is escaped for the alert's tag styler: it shows as written.
        { "Free Up Purgeable Disk Space", "Disk &lt;b>busy&lt;/b>" },
        { "Free Up Purgeable Disk Space", Texts::pscaShowCanPerformMessage() },
        // The action's title, lower case ("&" escaped for the styler, which shows it as "&").
        { "Cannot review &amp; move files", Texts::pscaShowCanPerformMessage() },
    };
    for (std::size_t i = 0; i < script->shown.size(); ++i) {
        EXPECT_EQ(script->shown[i]->messageText(), expected[i].message) << i;
        EXPECT_EQ(script->shown[i]->informativeText(), expected[i].information) << i;
        // None of the five sheets sets buttons of its own, unlike the confirmation.
        EXPECT_TRUE(script->shown[i]->buttons().isEmpty()) << i;
    }
}

// The site edition on Linux: the free-up asks, then says that this system has nothing to
// free, and the command is over.
TEST_F(PurgeableSpaceAlertsTest, TheSiteEditionOnThisSystemSaysFreeingUpIsNotSupported)
{
    FakeScheduler clock;
    PurgeableSpaceCleaner::Environment environment;
    environment.scheduler = &clock;
    environment.freeUpCommand = PurgeableSpaceCleaner::FreeUpCommand::recoverInPlace;
    environment.recoveryService = std::make_shared<UnsupportedDiskSpaceRecoveryService>();
    // A fixed capacity keeps the result independent of the disks on the machine that runs the
    // test.
    environment.availableCapacity = [](const QString&) { return std::optional<std::int64_t>(1'000'000); };
    const auto cleaner = PurgeableSpaceCleaner::create(std::move(environment));
    // From here the cleaner shares the alerts. The test's own reference to it ends with the test
    // body, before TearDown waits for the alerts to have a single owner.
    cleaner->setAlerts(alerts);

    const auto tree = FileSystemTree::create();
    VolumeSystemItem* root
        = VolumeSystemItem::initWithPath(*tree, "/media/kim/Backup", 10'000'000, 1'000'000);
    SpecialSystemItem* purgeable = SpecialSystemItem::initWithType(
        SpecialSystemItemType::Purgeable, root, QStringLiteral("Purgeable Disk Space"), 5'000);
    // The root's total is raised separately by the same 5,000 bytes that the purgeable item was
    // given.
    root->increaseTotalSize(5'000);

    cleaner->freeUpPurgeableSpaceFor(purgeable);
    // The first alert is the confirmation and the second the refusal. The refusal may arrive
    // through the event loop, so the test waits for it, for at most 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return script->shown.size() == 2; }, 5000));
    EXPECT_EQ(script->shown[1]->messageText(), "Free Up Purgeable Disk Space");
    EXPECT_EQ(script->shown[1]->informativeText(), Texts::pscaRecoveryNotSupported());
    // The command is over when three things hold: nothing is processing, no timer is left on the
    // fake clock, and the item still has its 5,000 bytes because nothing was freed.
    EXPECT_FALSE(cleaner->isProcessing());
    EXPECT_EQ(clock.pendingCount(), 0u);
    EXPECT_EQ(purgeable->size(), 5'000);
}

} // namespace
