#include "Space_Atlas/app/SettingsSaveFailureAlert.h"
#include "VLCommonCocoaControls/AnsweringAlert.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

void runMainQueueFor(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A settings file that cannot be written (a file stands where its folder should be) costs the user one
// alert per run that names the file; the values live on in memory, and the file's place is
// left as it was.
TEST(SettingsSaveFailureAlert, TellsOncePerRunWhereTheSettingsCannotBeSaved)
{
    QTemporaryDir home;
    const QString path = home.filePath("SpaceAtlas/defaults.json");
    // A file where the settings folder should be: nothing can ever be written beneath it.
    QFile blocker(home.filePath("SpaceAtlas"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto script = std::make_shared<AnsweringAlert::Script>();
    const auto listener = std::make_shared<SettingsSaveFailureAlert>(AnsweringAlert::factory(script));
    platform::UserDefaults defaults(
        path, platform::UserDefaultsFile::writeAtomically, [](std::chrono::milliseconds, std::function<void()>) {});
    defaults.setSaveListener(listener);

    defaults.setBool("first", true);
    EXPECT_FALSE(defaults.synchronize());
    defaults.setInteger("second", 2);
    EXPECT_FALSE(defaults.synchronize());
    runMainQueueFor(100);

    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->modalRuns, 1);
    EXPECT_EQ(script->shown[0]->messageText(), "Settings can't be saved");
    EXPECT_TRUE(script->shown[0]->informativeText().contains(path))
        << script->shown[0]->informativeText().toStdString();
    EXPECT_EQ(defaults.boolForKey("first"), true);
    EXPECT_EQ(defaults.integerForKey("second"), 2);
    EXPECT_TRUE(QFileInfo(home.filePath("SpaceAtlas")).isFile()) << "what stands in the way is left as it was";
}

} // namespace
