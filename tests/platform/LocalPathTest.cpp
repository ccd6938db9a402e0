/*
 * Pins down how LocalPath converts between path bytes and text for settings, display and messages.
 * Paths are byte arrays because a file name need not be valid UTF-8. The stored form must give
 * back the exact bytes, whereas the displayed form loses some, and fromShownText has to find them
 * again among the entries on disk. Further tests cover cleaning a path and shortening text for
 * messages.
 */
#include "platform/LocalPath.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(LocalPath, SettingsKeepUtf8PathsAsTextAndOtherBytesAsFileUrls)
{
    struct Case {
        QByteArray path;
        QString stored;
    };
    // Each row is checked in both directions. The third holds a genuine U+FFFD, which is valid
    // UTF-8 and stays text, while the lone byte E9 is not and forces the URL form. In a URL the
    // space and the percent sign must be escaped too, as in the last row.
    const Case table[] = {
        { "/home/ann/Music", QStringLiteral("/home/ann/Music") },
        { "/home/ann/caf\xc3\xa9", QString::fromUtf8("/home/ann/caf\xc3\xa9") },
        { "/home/ann/caf\xef\xbf\xbd", QString::fromUtf8("/home/ann/caf\xef\xbf\xbd") },
        { "/home/ann/caf\xe9", QStringLiteral("file:///home/ann/caf%E9") },
        { "/home/ann/\xff 50%", QStringLiteral("file:///home/ann/%FF%2050%25") },
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(LocalPath::storedText(c.path), c.stored);
        EXPECT_EQ(LocalPath::fromStoredText(c.stored), c.path);
    }
    // Neither an absolute path nor a local file URL names a path.
    for (const QString& stored : { QStringLiteral("relative/path"), QString(), QStringLiteral("file://host/x"),
             QStringLiteral("http://example.org/x"), QStringLiteral("file:///a%00b"), QStringLiteral("file:relative") })
        EXPECT_EQ(LocalPath::fromStoredText(stored), std::nullopt) << stored.toStdString();
}

TEST(LocalPath, CleanedPathsKeepEveryOtherByte)
{
    // Cleaning works on the text alone, and these folders need not exist. A ".." removes the name
    // before it, stops at the root, but survives in a relative path: "a/../.." leaves "..".
    const std::pair<QByteArray, QByteArray> table[] = {
        { "/a/b/", "/a/b" },
        { "//a//./b", "/a/b" },
        { "/a/\xff/../b", "/a/b" },
        { "/../a", "/a" },
        { "/", "/" },
        { "/caf\xe9/.", "/caf\xe9" },
        { "a/../..", ".." },
    };
    for (const auto& [path, clean] : table)
        EXPECT_EQ(LocalPath::cleaned(path), clean) << path.toPercentEncoding().toStdString();
}

TEST(LocalPath, AShownFolderTakesTheBytesOfTheOneEntryThatShowsSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray root = QFile::encodeName(dir.path());
    const QByteArray latin1 = root + "/caf\xe9";
    ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((latin1 + "/sub\xff").constData(), 0755), 0);
    // Two levels now contain a byte that displays as U+FFFD, so both names must be looked up on
    // disk.
    const QString shown = LocalPath::displayText(latin1 + "/sub\xff");
    EXPECT_EQ(LocalPath::fromShownText(shown), latin1 + "/sub\xff");
    // No such entry exists, so the text is simply encoded.
    EXPECT_EQ(LocalPath::fromShownText(dir.path() + QStringLiteral("/plain")), root + "/plain");

    // Beside the folder named with U+FFFD itself, the text means that folder.
    const QByteArray replacement = root + "/caf\xef\xbf\xbd";
    ASSERT_EQ(::mkdir(replacement.constData(), 0755), 0);
    EXPECT_EQ(LocalPath::fromShownText(LocalPath::displayText(latin1)), replacement);
}

} // namespace

namespace {

TEST(LocalPath, MessagesCutLongPathsInTheMiddleAndShowControlCharacters)
{
    EXPECT_EQ(LocalPath::elidedText("/short/path"), QStringLiteral("/short/path"));
    // The 5016-byte path shrinks to 60 characters, of which the ellipsis is one and the other 59
    // come from the two ends.
    const QString cut = LocalPath::elidedText("/start/" + QByteArray(5000, 'm') + "/name.txt", 60);
    EXPECT_EQ(cut.size(), 60);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("/start/m")));
    EXPECT_TRUE(cut.endsWith(QStringLiteral("m/name.txt")));
    EXPECT_EQ(cut.count(QChar(0x2026)), 1);
    // Each control character becomes the symbol at U+2400 plus its code, so newline, 0A, turns
    // into U+240A and the length stays the same.
    EXPECT_EQ(LocalPath::oneLineText(QStringLiteral("a\nb\tc\rd")), QStringLiteral("a\u240Ab\u2409c\u240Dd"));
    EXPECT_EQ(LocalPath::oneLineText(QStringLiteral("plain")), QStringLiteral("plain"));
}

} // namespace
