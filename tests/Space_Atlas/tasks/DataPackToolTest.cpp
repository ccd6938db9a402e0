#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An endless input (a device) is read up to the input cap and refused; nothing is written.
TEST(DataPackTool, AnEndlessInputStopsAtTheCap)
{
    QTemporaryDir dir;
    for (const char* command : { "unpack", "pack" }) {
        SCOPED_TRACE(command);
        const QString output = dir.filePath(QStringLiteral("out-") + command);
        QProcess tool;
        tool.start(QStringLiteral(SPACE_ATLAS_DATA_PACK), { command, "/dev/zero", output });
        ASSERT_TRUE(tool.waitForFinished(60000)) << "still reading";
        EXPECT_EQ(tool.exitCode(), 1);
        EXPECT_TRUE(tool.readAllStandardError().contains("/dev/zero is larger than"));
        EXPECT_FALSE(QFileInfo::exists(output));
    }
}

} // namespace
