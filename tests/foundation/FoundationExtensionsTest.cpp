/*
 * Tests a set of small helpers for JSON text, regex captures, URL query items, list access, path
 * strings and the no-break space. Two local structs give JSONText something to convert, one stored
 * as an object and one as a bare number. Several helpers answer with an optional, so the tests
 * tell "nothing" apart from an empty or zero value. The tests share no state and touch no files:
 * the paths are plain text.
 */
#include "foundation/JSONObject.h"
#include "foundation/NonBreakingSpace.h"
#include "foundation/PathText.h"
#include "foundation/RegexCapture.h"
#include "foundation/SafeSubscript.h"
#include "foundation/URLQueryItems.h"

#include <QJsonObject>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A value stored as a JSON object. fromJson refuses wrong field types instead of falling back to
// defaults.
struct Point {
    int x = 0;
    QString label;

    QJsonValue toJson() const { return QJsonObject { { "x", x }, { "label", label } }; }
    static std::optional<Point> fromJson(const QJsonValue& json)
    {
        const QJsonObject object = json.toObject();
        // toObject answers an empty object for other kinds of value, and toInt answers 0 for a
        // string, so the types are checked before anything is converted. Without this, {"x": "3"}
        // would turn into x = 0.
        if (!json.isObject() || !object.value("x").isDouble() || !object.value("label").isString())
            return std::nullopt;
        return Point { object.value("x").toInt(), object.value("label").toString() };
    }
    // Lets EXPECT_EQ compare a parsed optional with a Point directly.
    bool operator==(const Point&) const = default;
};

// A value whose JSON is a lone number, which covers text with no object or array around it.
struct Count {
    int value = 0;
    QJsonValue toJson() const { return value; }
    static std::optional<Count> fromJson(const QJsonValue& json)
    {
        if (!json.isDouble())
            return std::nullopt;
        return Count { json.toInt() };
    }
};

// Fails at compile time if Point stops meeting the JSONObject concept.
static_assert(JSONObject<Point>);

TEST(JSONTextTest, RoundTripsValuesAndAnswersNothingForBadText)
{
    // The quotes need escaping in JSON, and the accented letter takes more than one byte in UTF-8.
    const Point point { 3, QStringLiteral("a \"b\" é") };
    const std::optional<QString> text = JSONText::jsonString(point);
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->contains(u'\n'));
    EXPECT_EQ(JSONText::fromJSONString<Point>(*text), point);
    EXPECT_EQ(JSONText::fromJSONData<Point>(text->toUtf8()), point);

    EXPECT_EQ(JSONText::jsonString(Count { 7 }), QStringLiteral("7"));
    EXPECT_EQ(JSONText::fromJSONString<Count>(QStringLiteral(" 7 "))->value, 7);

    // The first two texts are incomplete JSON. "[1]" and "null" are valid JSON but no object, so
    // Point refuses them. "1,2" would become a valid array if brackets were put around it, so it
    // checks that a single value is required. The object fails because its x is a string.
    for (const char* bad : { "", "{", "[1]", "1,2", "1] [2", "{\"x\": \"3\", \"label\": \"a\"}", "null" })
        EXPECT_FALSE(JSONText::fromJSONString<Point>(QString::fromUtf8(bad))) << bad;
    // A lone surrogate has no UTF-8 form.
    EXPECT_FALSE(JSONText::fromJSONString<Point>(
        QStringLiteral("{\"x\":1,\"label\":\"") + QChar(0xD800) + QStringLiteral("\"}")));
}

TEST(RegexCaptureTest, FirstCaptureGroupOfTheFirstMatch)
{
    const QString text = QStringLiteral("size=12 size=34");
    EXPECT_EQ(
        firstCaptureGroup(text, QRegularExpression(QStringLiteral("size=(\\d+)"))), QStringLiteral("12"));
    EXPECT_FALSE(firstCaptureGroup(text, QRegularExpression(QStringLiteral("weight=(\\d+)"))));
    // The optional group takes no part in the match, which counts as no capture. The next case
    // differs: its group matches empty text, so the answer is an empty string and not an empty
    // optional.
    EXPECT_FALSE(firstCaptureGroup(text, QRegularExpression(QStringLiteral("size=(x)?\\d+"))));
    EXPECT_EQ(firstCaptureGroup(text, QRegularExpression(QStringLiteral("size=()\\d"))), QString());
    // A pattern without a group gives nothing even though it matches, and so does the invalid
    // pattern after it.
    EXPECT_FALSE(firstCaptureGroup(text, QRegularExpression(QStringLiteral("size"))));
    EXPECT_FALSE(firstCaptureGroup(text, QRegularExpression(QStringLiteral("(unclosed"))));
}

TEST(URLQueryItemsTest, ItemsGoAfterTheExistingOnesAndKeepTheirText)
{
    QUrl url(QStringLiteral("https://example.com/p?a=1&b=%26x"));
    // The characters & = # and the space would change the query's structure if left raw, so they
    // must come out as %26, %3D, %23 and %20. The existing %26x must not be encoded a second time.
    URLQueryItems::appendQueryItem(url, QStringLiteral("c"), QStringLiteral("x&y=z #"));
    // No value gives a bare "flag", while an empty value gives "empty=" with the equals sign.
    URLQueryItems::appendQueryItem(url, QStringLiteral("flag"), std::nullopt);
    URLQueryItems::appendQueryItem(url, QStringLiteral("empty"), QStringLiteral(""));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
        QStringLiteral("https://example.com/p?a=1&b=%26x&c=x%26y%3Dz%20%23&flag&empty="));
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[2].second, QStringLiteral("x&y=z #"));

    // The unclosed bracket makes the host invalid. Appending must then leave the URL without a
    // query.
    QUrl invalid(QStringLiteral("http://[bad"));
    URLQueryItems::appendQueryItem(invalid, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_FALSE(invalid.isValid());
    EXPECT_FALSE(invalid.hasQuery());
}

TEST(URLQueryItemsTest, RandomZAttributeIsAppendedEachTimeAndLeavesTheOriginal)
{
    const QUrl original(QStringLiteral("https://example.com/feed?v=2"));
    const QUrl once = URLQueryItems::URLByAddingRandomZAttribute(original);
    const QUrl twice = URLQueryItems::URLByAddingRandomZAttribute(once);
    // The function returns a changed copy, so its argument still has its old query.
    EXPECT_EQ(original.query(), QStringLiteral("v=2"));
    const QStringList z = QUrlQuery(twice).allQueryItemValues(QStringLiteral("z"));
    // The second call adds another z beside the first one and does not replace it.
    ASSERT_EQ(z.size(), 2);
    for (const QString& value : z) {
        bool isNumber = false;
        value.toUInt(&isNumber);
        EXPECT_TRUE(isNumber) << value.toStdString();
    }
    EXPECT_EQ(QUrlQuery(twice).queryItems().first().first, QStringLiteral("v"));
}

TEST(SafeSubscriptTest, AnswersOnlyInsideTheList)
{
    const std::vector<int> list { 10, 20, 30 };
    // Indexes run from 0 to 2 here, so -1 and 3 are the nearest ones outside. Signed and unsigned
    // index types are both accepted.
    EXPECT_FALSE(safeAt(list, -1));
    EXPECT_FALSE(safeAt(list, 3));
    EXPECT_EQ(safeAt(list, 2), 30);
    EXPECT_EQ(safeAt(list, std::size_t { 0 }), 10);
    EXPECT_FALSE(safeAt(QStringList {}, 0));
}

TEST(PathTextTest, PathOperationsFollowThePathStringRules)
{
    // Only the last suffix counts, so a.tar.gz gives gz and a.tar. A leading dot starts a name and
    // no extension, a closing dot is dropped with an empty extension, and ".." stays whole.
    // Trailing and doubled separators do not add to the name or the parent, and the root is its
    // own parent.
    const struct {
        const char* path;
        const char* last;
        const char* extension;
        const char* withoutExtension;
        const char* parent;
    } cases[] = {
        { "/tmp/scratch.tiff", "scratch.tiff", "tiff", "scratch", "/tmp" },
        { "/tmp/lock/", "lock", "", "lock", "/tmp" },
        { "/tmp//a.tar.gz", "a.tar.gz", "gz", "a.tar", "/tmp" },
        { "/tmp", "tmp", "", "tmp", "/" },
        { "/", "/", "", "/", "/" },
        { "scratch.tiff", "scratch.tiff", "tiff", "scratch", "" },
        { "/a/.hidden", ".hidden", "", ".hidden", "/a" },
        { "/a/name.", "name.", "", "name", "/a" },
        { "/a/..", "..", "", "..", "/a" },
        { "", "", "", "", "" },
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(PathText::lastPathComponent(path), QString::fromUtf8(c.last)) << c.path;
        EXPECT_EQ(PathText::pathExtension(path), QString::fromUtf8(c.extension)) << c.path;
        EXPECT_EQ(PathText::lastPathComponentWithoutExtension(path), QString::fromUtf8(c.withoutExtension))
            << c.path;
        EXPECT_EQ(PathText::stringByDeletingLastPathComponent(path), QString::fromUtf8(c.parent)) << c.path;
    }
    // A leading separator is a component of its own, and so is a trailing one. The doubled
    // separator inside the second path adds nothing.
    EXPECT_EQ(
        PathText::pathComponents(QStringLiteral("/tmp/scratch")), (QStringList { "/", "tmp", "scratch" }));
    EXPECT_EQ(
        PathText::pathComponents(QStringLiteral("tmp//scratch/")), (QStringList { "tmp", "scratch", "/" }));
    EXPECT_EQ(PathText::pathComponentsCount(QStringLiteral("/tmp/scratch")), 3);
    EXPECT_EQ(PathText::pathComponentsCount(QString()), 0);
    // Joining must leave exactly one separator between the parts, also when the base is the root.
    // With an empty base the component stands alone and loses its trailing separator.
    EXPECT_EQ(PathText::stringByAppendingPathComponent(QStringLiteral("/tmp/"), QStringLiteral("x")),
        QStringLiteral("/tmp/x"));
    EXPECT_EQ(PathText::stringByAppendingPathComponent(QStringLiteral("/"), QStringLiteral("x")),
        QStringLiteral("/x"));
    EXPECT_EQ(PathText::stringByAppendingPathComponent(QString(), QStringLiteral("x/")), QStringLiteral("x"));
}

TEST(NonBreakingSpaceTest, IsTheSingleNoBreakCharacter)
{
    EXPECT_EQ(nonBreakingSpace(), QString(QChar(0x00A0)));
    // One UTF-16 unit: the two UTF-8 bytes of U+00A0 read as separate characters would give 2.
    EXPECT_EQ(nonBreakingSpace().size(), 1);
}

} // namespace
