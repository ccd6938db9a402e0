/*
 * Checks how lists of paths travel through QMimeData: as bytes under a data type of their own, and
 * beside them as plain text. What write stores must come back from read unchanged under the same
 * type, while decode must refuse malformed data as a whole instead of returning part of it. Limits
 * on bytes, path count and path length are taken from the class's constants.
 */
#include "Space_Atlas/scan/ItemPathsPasteboard.h"

#include <QMimeData>

#include <gtest/gtest.h>

TEST(ItemPathsPasteboard, PathsComeBackAsWrittenWithPlainText)
{
    // Includes a line break, a lone \xe9, and the real encoding of U+FFFD next to bytes that
    // merely display as it. Splitting at newlines or passing through QString would change at least
    // one of them.
    const QByteArrayList paths = { "/", "/home/anna/two words", "/home/anna/line\nbreak", "/srv/Ünïcödé 写真",
        "/tmp/a\\b\"c", "/srv/bad\xff\xfe name", "/srv/m\xe9moire", "/srv/\xef\xbf\xbd" };
    QMimeData mimeData;
    ASSERT_TRUE(ItemPathsPasteboard::write(mimeData, ItemPathsPasteboard::itemDataType, paths));
    EXPECT_EQ(ItemPathsPasteboard::read(mimeData, ItemPathsPasteboard::itemDataType), paths);
    // The plain text is for reading: a byte that is not UTF-8 shows as U+FFFD there.
    EXPECT_EQ(mimeData.text(), QString::fromUtf8(paths.join('\n')));
    EXPECT_FALSE(ItemPathsPasteboard::read(mimeData, ItemPathsPasteboard::collectedDataType).has_value());

    QMimeData single;
    ASSERT_TRUE(ItemPathsPasteboard::write(single, ItemPathsPasteboard::collectedDataType, { "/a/b" }));
    EXPECT_EQ(single.text(), "/a/b");

    QMimeData empty;
    // An empty list is refused and leaves the mime data untouched, with no text format either.
    EXPECT_FALSE(ItemPathsPasteboard::write(empty, ItemPathsPasteboard::itemDataType, {}));
    EXPECT_TRUE(empty.formats().isEmpty());
}

TEST(ItemPathsPasteboard, RefusesHostileData)
{
    const QByteArray header = "SpaceAtlasPaths 1 ";
    QByteArray huge = header + "1\n/" + QByteArray(ItemPathsPasteboard::maxDataBytes, 'a') + '\0';
    QByteArray tooMany
        = header + QByteArray::number(qulonglong(ItemPathsPasteboard::maxPathCount + 1)) + "\n";
    // Runs up to and including the cap, so the records match the announced maxPathCount + 1 and
    // the case does not fail for a wrong count.
    for (std::size_t i = 0; i <= ItemPathsPasteboard::maxPathCount; ++i)
        tooMany += "/a" + QByteArray(1, '\0');
    // The accepted form is the header, a count, a newline and then that many absolute paths, each
    // ended by a zero byte. That byte is appended as a char, because a string literal would end at
    // it. The long path is a slash plus maxPathBytes letters, one byte over the limit.
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        { "empty", QByteArray() },
        { "larger than the byte cap", huge },
        { "more paths than the count cap", tooMany },
        { "long path", header + "1\n/" + QByteArray(ItemPathsPasteboard::maxPathBytes, 'x') + '\0' },
        { "relative path", header + "1\nhome/anna" + '\0' },
        { "parent step", header + "1\n/home/../etc" + '\0' },
        { "double slash", header + "1\n//etc" + '\0' },
        { "trailing slash", header + "1\n/etc/" + '\0' },
        { "empty path", header + "1\n" + '\0' },
        { "count too small", header + "1\n/a" + '\0' + "/b" + '\0' },
        { "count too large", header + "3\n/a" + '\0' + "/b" + '\0' },
        { "count zero", header + "0\n" },
        { "negative count", header + "-1\n/a" + '\0' },
        { "unterminated", header + "1\n/a" },
        { "other version", QByteArray("SpaceAtlasPaths 2 1\n/a") + '\0' },
        { "signed version", QByteArray("SpaceAtlasPaths +1 1\n/a") + '\0' },
        { "version with a leading zero", QByteArray("SpaceAtlasPaths 01 1\n/a") + '\0' },
        { "version with a carriage return", QByteArray("SpaceAtlasPaths 1\r 1\n/a") + '\0' },
        { "count with a carriage return", header + "1\r\n/a" + '\0' },
        { "signed count", header + "+1\n/a" + '\0' },
        { "count with a leading zero", header + "01\n/a" + '\0' },
        { "other magic", QByteArray("bplist00 1 1\n/a") + '\0' },
        { "no header", QByteArray("/a") + '\0' },
        { "plain text only", QByteArray("/a\n/b") },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_FALSE(ItemPathsPasteboard::decode(test.data).has_value());
    }
    // The counterpart with the same header: it shows that the cases above are refused for their
    // own defect and not for the header they share.
    const QByteArray good = header + "2\n/a" + '\0' + "/b" + '\0';
    EXPECT_EQ(ItemPathsPasteboard::decode(good), QByteArrayList({ "/a", "/b" }));
}

TEST(ItemPathsPasteboard, ListsBeyondTheLimitsGetPlainTextOnly)
{
    QMimeData mimeData;
    // Succeeds although one path is relative. That single path withholds the typed data for the
    // whole list, while the plain text still shows both entries.
    EXPECT_TRUE(
        ItemPathsPasteboard::write(mimeData, ItemPathsPasteboard::collectedDataType, { "/a", "relative" }));
    EXPECT_FALSE(mimeData.hasFormat(ItemPathsPasteboard::collectedDataType));
    EXPECT_EQ(mimeData.text(), "/a\nrelative");
}
