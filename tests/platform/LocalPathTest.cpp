#include "platform/LocalPath.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalPath, SettingsKeepUtf8PathsAsTextAndOtherBytesAsFileUrls)
{
    struct Case {
        QByteArray path;
        QString stored;
    };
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
    for (const QString stored : { QStringLiteral("relative/path"), QString(), QStringLiteral("file://host/x"),
             QStringLiteral("http://example.org/x"), QStringLiteral("file:///a%00b"), QStringLiteral("file:relative") })
        EXPECT_EQ(LocalPath::fromStoredText(stored), std::nullopt) << stored.toStdString();
}

TEST(LocalPath, CleanedPathsKeepEveryOtherByte)
{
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

} // namespace
