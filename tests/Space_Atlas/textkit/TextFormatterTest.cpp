/*
 * Pins down how TextFormatter::format fills placeholders from a list of integer and string
 * arguments, in sequence or by explicit position. A placeholder that cannot be filled stays in the
 * output as written, and integers are written by the rules of the given locale.
 */
#include "Space_Atlas/textkit/TextFormatter.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A fixed locale keeps digit grouping independent of the machine's settings.
const QLocale english(QLocale::English, QLocale::UnitedStates);

TEST(TextFormatter, FillsKnownPlaceholdersAndLeavesTheRestLiteral)
{
    const TextArgument three = qint64(3);
    const TextArgument photos = QStringLiteral("Photos");
    // Explicit positions count from 1, so 0 and a position beyond the list stay literal. The %@
    // form also accepts a number, while a width such as %5d is not recognised.
    const struct {
        QString format;
        std::vector<TextArgument> arguments;
        QString expected;
    } cases[] = {
        { "%d items moved to <b>%@.</b>", { three, photos }, "3 items moved to <b>Photos.</b>" },
        { "100%% of %@", { photos }, "100% of Photos" },
        { "%2$@ before %1$d", { three, photos }, "Photos before 3" },
        { "%1$d, %1$d again", { three }, "3, 3 again" },
        { "%ld %lld %qd %i", { three, three, three, three }, "3 3 3 3" },
        { "%@ takes a number", { three }, "3 takes a number" },
        { "%3$@ has no argument", { three, photos }, "%3$@ has no argument" },
        { "%0$@ is no position", { photos }, "%0$@ is no position" },
        { "%s %x %5d %", { photos, three }, "%s %x %5d %" },
        { "ends with %", { three }, "ends with %" },
        { "no placeholders", { three }, "no placeholders" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFormatter::format(c.format, c.arguments, english), c.expected)
            << c.format.toStdString();
}

TEST(TextFormatter, NeverReadsPastItsArguments)
{
    EXPECT_EQ(TextFormatter::format(u"%@ and %d and %9$@", {}, english), "%@ and %d and %9$@");
    // The first placeholder uses up the one argument, and the second finds none left.
    EXPECT_EQ(TextFormatter::format(u"%@ and %@", { QStringLiteral("one") }, english), "one and %@");
}

TEST(TextFormatter, InsertedArgumentsAreNeverFormattedAgain)
{
    EXPECT_EQ(
        TextFormatter::format(u"The folder \"%@\" does not exist.", { QStringLiteral("%@ %d %%") }, english),
        "The folder \"%@ %d %%\" does not exist.");
    // The inserted "%2$@" is not scanned again, and the second placeholder still receives x.
    EXPECT_EQ(
        TextFormatter::format(u"%@|%@", { QStringLiteral("%2$@"), QStringLiteral("x") }, english), "%2$@|x");
}

TEST(TextFormatter, IntegersFollowTheLocale)
{
    EXPECT_EQ(TextFormatter::format(u"%d files", { qint64(1000) }, english), "1,000 files");
    EXPECT_EQ(TextFormatter::format(u"%d files", { qint64(1000) }, QLocale(QLocale::German)), "1.000 files");
    EXPECT_EQ(TextFormatter::format(u"%d", { qint64(-5) }, english), "-5");
    // The lowest qint64 has no positive counterpart, so negating it before writing the digits
    // would overflow. The C locale adds no grouping.
    EXPECT_EQ(TextFormatter::format(u"%d", { std::numeric_limits<qint64>::min() }, QLocale::c()),
        "-9223372036854775808");
}

TEST(TextFormatter, DoesNotPutAStringIntoAnIntegerPlaceholder)
{
    // A type mismatch is treated like a missing argument.
    EXPECT_EQ(TextFormatter::format(u"%d items", { QStringLiteral("many") }, english), "%d items");
}

} // namespace
