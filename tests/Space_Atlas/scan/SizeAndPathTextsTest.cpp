/*
 * Checks the texts shown for byte counts and paths, and the reading of creation dates. Most tests
 * are tables: a loop runs the function over rows of input and exact expected text, and a failure
 * prints the input. Sizes count in decimal units, 1000 bytes to a KB. A test that changes the
 * process-wide default locale does so through LocaleScope, so the tests after it see the earlier
 * one.
 */
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/LastAccessDate.h"
#include "Space_Atlas/scan/Utilmod.h"

#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdint>

namespace {

// Sets the default locale for one test and restores it.
class LocaleScope {
public:
    // m_saved is built before this body runs, and a default-constructed QLocale takes the current
    // default, so it already holds the earlier locale.
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

constexpr std::int64_t tera = 1000LL * 1000 * 1000 * 1000;

} // namespace

TEST(SizeTexts, ShortSizeTextOfTheDiagramHints)
{
    // Unit and decimals follow the unrounded value: 9999 bytes is 9.999 KB and reads 10.00 KB, and
    // 999999 bytes reads 1000 KB, not 1.00 MB. TB is the largest unit, so 5000 * tera stays 5000
    // TB.
    struct Case {
        std::int64_t bytes;
        const char* text;
    } cases[] = {
        { 0, "Zero KB" },
        { 999, "999 bytes" },
        { -5000, "-5000 bytes" },
        { 1000, "1.00 KB" },
        { 1234, "1.23 KB" },
        { 9999, "10.00 KB" },
        { 100000, "100 KB" },
        { 999999, "1000 KB" },
        { 56700000, "56.7 MB" },
        { tera, "1.00 TB" },
        { 1000 * tera, "1000 TB" },
        { 5000 * tera, "5000 TB" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utilmod::stringFromFileSizeShort1(c.bytes), c.text) << c.bytes;

    // The C number format: a decimal comma locale changes nothing.
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Utilmod::stringFromFileSizeShort1(1234), "1.23 KB");
}

TEST(SizeTexts, GeneralSizeTextWithThreeSignificantDigits)
{
    // Trailing zeros are dropped here, unlike in the short text: 2000000 reads 2 MB.
    struct Case {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        { 0, "Zero bytes" },
        { 1, "1 B" },
        { 999, "999 B" },
        { 1000, "1 KB" },
        { 1500, "1.5 KB" },
        { 9999, "10 KB" },
        { 99960, "100 KB" },
        { 999999, "1000 KB" },
        { 1234567, "1.23 MB" },
        { 2000000, "2 MB" },
        { 12345678, "12.3 MB" },
        { std::uint64_t(tera), "1 TB" },
        { std::uint64_t(1000 * tera), "1 PB" },
        { std::uint64_t(1500 * tera), "1.5 PB" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Geometrics::formatMemoryStringDot1(c.bytes), c.text) << c.bytes;
    for (const Case& c : cases) {
        // The signed function must agree with the unsigned one. A count above INT64_MAX would turn
        // negative in the cast, so such a row is skipped.
        if (c.bytes <= std::uint64_t(INT64_MAX)) {
            EXPECT_EQ(Geometrics::convertToStringFromFileSize(std::int64_t(c.bytes)), c.text) << c.bytes;
        }
    }
    EXPECT_EQ(Geometrics::convertToStringFromFileSize(-1500), "-1.5 KB");
}

TEST(SizeTexts, GeneralSizeTextRoundsTheDecimalValueHalfToEven)
{
    // Ties go to the even digit: 1.005 to 1, 1.015 to 1.02 (its binary double lies below
    // 1.015), 1.025 to 1.02. 9.995 rounds up into the next decade, and 999.5 KB is below
    // 1000 until it is rounded, so it stays in KB. Beyond petabytes there is no unit.
    struct Case {
        // 998500 bytes is 998.5 KB, a tie that goes down to the even 998, while 999500 goes up to
        // 1000. UINT64_MAX is about 18.4 times 10^18, one step past PB.
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        { 1005, "1 KB" },
        { 1006, "1.01 KB" },
        { 1015, "1.02 KB" },
        { 1025, "1.02 KB" },
        { 9994, "9.99 KB" },
        { 9995, "10 KB" },
        { 99849, "99.8 KB" },
        { 99850, "99.8 KB" },
        { 99950, "100 KB" },
        { 998500, "998 KB" },
        { 999499, "999 KB" },
        { 999500, "1000 KB" },
        { 1015000, "1.02 MB" },
        { 1015000000000000, "1.02 PB" },
        { 999999999999999999, "1000 PB" },
        { UINT64_MAX, "18.4" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Geometrics::formatMemoryStringDot1(c.bytes), c.text) << c.bytes;
}

TEST(SizeTexts, DecimalCommaLocalesStillShowADot)
{
    for (const QLocale& locale : { QLocale(QLocale::German, QLocale::Germany),
             QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates) }) {
        // The scope ends with each pass, so the previous default is back before the next locale is
        // set.
        LocaleScope scope(locale);
        EXPECT_EQ(Geometrics::formatMemoryStringDot1(1500), "1.5 KB") << locale.name().toStdString();
        EXPECT_EQ(Geometrics::formatMemoryStringDot1(12345678), "12.3 MB") << locale.name().toStdString();
        EXPECT_EQ(Geometrics::formatMemoryStringDot1(999999), "1000 KB") << locale.name().toStdString();
    }
}

TEST(PathTexts, HomeFolderBecomesTildeOnlyForItselfAndWhatIsInside)
{
    // A match must end at a separator or at the end of the path, which keeps /home/anna apart from
    // /home/ann. A trailing slash on the home folder makes no difference, and an empty home
    // replaces nothing.
    struct Case {
        const char* home;
        const char* path;
        const char* shown;
    } cases[] = {
        { "/home/ann", "/home/ann/Documents", "~/Documents" },
        { "/home/ann", "/home/ann", "~" },
        { "/home/ann", "/home/anna/Music", "/home/anna/Music" },
        { "/home/ann", "/home/ann-backup", "/home/ann-backup" },
        { "/home/ann", "/srv/home/ann/x", "/srv/home/ann/x" },
        { "/home/ann/", "/home/ann/Music", "~/Music" },
        { "/home/ann/", "/home/ann", "~" },
        { "", "/home/ann", "/home/ann" },
        { "/", "/etc/hosts", "~/etc/hosts" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Geometrics::pathWithReplacingHomeFolderUsingTilde(c.path, c.home), c.shown)
            << c.home << " " << c.path;
    }
}

TEST(PathTexts, CreationDateOnlyForFileUrls)
{
    testsupport::TempTree tree;
    const QString file = tree.file("made", 10);
    EXPECT_FALSE(LastAccessDate::filesContentCreatedDate(QUrl("https://example.invalid/made")).isValid());
    EXPECT_FALSE(
        LastAccessDate::filesContentCreatedDate(QUrl::fromLocalFile(tree.path("missing"))).isValid());
    QDateTime created = LastAccessDate::filesContentCreatedDate(QUrl::fromLocalFile(file));
    // Not every file system keeps a creation date; when it does, it is now.
    if (created.isValid()) {
        // secsTo is negative if the creation time lies ahead of the clock, hence abs. It compares
        // in UTC, so the zone of the date does not matter.
        EXPECT_LE(std::abs(created.secsTo(QDateTime::currentDateTimeUtc())), 120);
    }
}
