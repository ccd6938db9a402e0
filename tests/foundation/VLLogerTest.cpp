/*
 * Checks when VLLoger writes and what its file then holds, with real files and real time. Added
 * lines gather in memory, and a delayed save writes the whole log at once. The tests therefore
 * poll the disk with qWaitFor instead of reading right after a line is added.
 */
#include "foundation/VLLoger.h"

#include "support/TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A file that can't be opened reads as an empty string, so a test can poll before the file exists.
QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

TEST(VLLogerTest, LinesAddedQuicklyGoOutInOneSaveIntoAFreshFolder)
{
    testsupport::TempTree tree;
    // Neither folder exists yet, so the save has to create both.
    const QString path = tree.path(QStringLiteral("missing/deeper/app.log"));
    auto logger = VLLoger::create(QUrl::fromLocalFile(path), false);
    logger->addWithMessage(QStringLiteral("one"));
    // The pause is shorter than the save delay, so the later lines still join the save started by
    // "one".
    std::this_thread::sleep_for(200ms);
    logger->addWithMessage(QStringLiteral("two"));
    logger->addWithMessage(QStringLiteral("three"));
    EXPECT_FALSE(QFileInfo::exists(path)); // nothing is written before the delay

    // The first content seen on disk already holds all three lines: one save took them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 5000));
    EXPECT_EQ(readAll(path), QStringLiteral("one\ntwo\nthree"));
}

TEST(VLLogerTest, ALaterLineRewritesTheWholeLogOverOlderContent)
{
    testsupport::TempTree tree;
    // The file already has content. The save must replace it, as the text is compared in full with
    // "first".
    const QString path = tree.file(QStringLiteral("app.log"), 64);
    auto logger = VLLoger::create(QUrl::fromLocalFile(path), false);
    logger->addWithMessage(QStringLiteral("first"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return readAll(path) == QStringLiteral("first"); }, 5000));
    logger->addWithMessage(QStringLiteral("second"));
    // The second save writes the earlier line again, joined by a newline with none at the end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readAll(path) == QStringLiteral("first\nsecond"); }, 5000));
}

TEST(VLLogerTest, DatedLinesStartWithTheUtcTime)
{
    testsupport::TempTree tree;
    const QString path = tree.path(QStringLiteral("dated.log"));
    // Leaving out the second argument turns dates on.
    auto logger = VLLoger::create(QUrl::fromLocalFile(path));
    EXPECT_TRUE(logger->includingDate());
    logger->addWithMessage(QStringLiteral("hello"));
    logger->addWithMessage(QStringLiteral("world"));
    logger.reset(); // the pending save keeps the logger alive
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 5000));
    // The anchors tie the pattern to the whole text: two dated lines, both with offset +0000, and
    // nothing after the last.
    const QRegularExpression format(QStringLiteral(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \+0000, hello\n\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \+0000, world$)"));
    EXPECT_TRUE(format.match(readAll(path)).hasMatch()) << readAll(path).toStdString();
}

} // namespace
