#include "foundation/VLLogger.h"

#include "ManualClock.h"
#include "support/TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Saves wait on a clock the test moves; a save still waiting at the end is let go, so that
// it does not hold up the loggers' shared queue.
struct VLLoggerTest : ::testing::Test {
    testsupport::TempTree tree;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

    void TearDown() override { clock->advance(24h); }

    // The save writes on its own thread once the clock reaches its time.
    bool waitForFile(const QString& path, const QString& content)
    {
        return QTest::qWaitFor([&] { return readAll(path) == content; }, 10'000);
    }
};

TEST_F(VLLoggerTest, LinesAddedWithinASecondGoOutInOneSaveIntoAFreshFolder)
{
    const QString path = tree.path(QStringLiteral("missing/deeper/app.log"));
    auto logger = VLLogger::create(QUrl::fromLocalFile(path), false, clock);
    logger->addWithMessage(QStringLiteral("one"));
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(200ms);
    logger->addWithMessage(QStringLiteral("two"));
    logger->addWithMessage(QStringLiteral("three"));
    // Later lines schedule nothing: the save is due a second after the first line.
    clock->advance(799ms);
    EXPECT_TRUE(clock->waitForSleepers(1));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath()));

    clock->advance(1ms);
    ASSERT_TRUE(waitForFile(path, QStringLiteral("one\ntwo\nthree")));
}

TEST_F(VLLoggerTest, ALaterLineRewritesTheWholeLogOverOlderContent)
{
    const QString path = tree.file(QStringLiteral("app.log"), 64);
    auto logger = VLLogger::create(QUrl::fromLocalFile(path), false, clock);
    logger->addWithMessage(QStringLiteral("first"));
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1s);
    ASSERT_TRUE(waitForFile(path, QStringLiteral("first")));

    // Two seconds after that save a new line schedules another one.
    clock->advance(2s);
    logger->addWithMessage(QStringLiteral("second"));
    ASSERT_TRUE(clock->waitForSleepers(1));
    EXPECT_EQ(readAll(path), QStringLiteral("first"));
    clock->advance(1s);
    ASSERT_TRUE(waitForFile(path, QStringLiteral("first\nsecond")));
}

TEST_F(VLLoggerTest, DatedLinesStartWithTheUtcTimeAndAPendingSaveKeepsTheLoggerAlive)
{
    const QString path = tree.path(QStringLiteral("dated.log"));
    auto logger = VLLogger::create(QUrl::fromLocalFile(path), true, clock);
    EXPECT_TRUE(logger->includingDate());
    EXPECT_TRUE(VLLogger::create(QUrl::fromLocalFile(path))->includingDate());
    logger->addWithMessage(QStringLiteral("hello"));
    logger->addWithMessage(QStringLiteral("world"));
    logger.reset();
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 10'000));
    const QRegularExpression format(QStringLiteral(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \+0000, hello\n\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \+0000, world$)"));
    EXPECT_TRUE(format.match(readAll(path)).hasMatch()) << readAll(path).toStdString();
}

} // namespace
