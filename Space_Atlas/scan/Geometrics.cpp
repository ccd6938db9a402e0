/*
 * Turns byte counts into short size texts and shortens paths inside the home folder. Signed counts
 * pass through convertToStringFromFileSize to formatMemoryStringDot1, which picks the unit and
 * leaves the rounding to threeSignificantDigits. All arithmetic is on integers, so no
 * floating-point error can tip a rounding.
 */
#include "Space_Atlas/scan/Geometrics.h"

#include "Space_Atlas/scan/PathsGenerator.h"

#include <QLocale>

namespace Geometrics {

namespace {

// bytes / divisor with three significant digits, rounded half to even on the exact decimal
// value (1.015 gives 1.02, 9.995 gives 10), trailing fraction zeros dropped, in the
// current locale's digits and decimal separator (no grouping).
QString threeSignificantDigits(std::uint64_t bytes, std::uint64_t divisor)
{
    const std::uint64_t whole = bytes / divisor;
    const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
    const unsigned scale = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
    // Needs 128 bits: a count near the 64-bit limit times 10 would overflow.
    const unsigned __int128 scaledBytes = static_cast<unsigned __int128>(bytes) * scale;
    std::uint64_t digits = std::uint64_t(scaledBytes / divisor);
    // Doubling the remainder finds an exact half without fractions. 1025 bytes give 102 with 500
    // left over, and twice 500 equals the divisor; 102 is even, so the result stays 1.02.
    const unsigned __int128 twiceRest = (scaledBytes % divisor) * 2;
    if (twiceRest > divisor || (twiceRest == divisor && digits % 2 == 1))
        ++digits;

    QString plain = QString::number(digits / scale);
    // Padding keeps a leading zero: 1050 bytes give digits 105 and fraction "05", hence 1.05 and
    // not 1.5.
    QString fraction
        = decimals > 0 ? QString::number(digits % scale).rightJustified(decimals, u'0') : QString();
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        plain += u'.' + fraction;

    const QLocale locale;
    const QString zero = locale.zeroDigit();
    QString localized;
    for (QChar character : plain) {
        if (character == u'.')
            localized += locale.decimalPoint();
        else if (zero == QLatin1String("0"))
            localized += character;
        else
            localized += locale.toString(character.digitValue());
    }
    return localized;
}

} // namespace

QString convertToStringFromFileSize(std::int64_t bytes)
{
    // Negating as unsigned also works for the lowest 64-bit value, which has no positive
    // counterpart.
    if (bytes < 0)
        return u'-' + formatMemoryStringDot1(std::uint64_t(0) - std::uint64_t(bytes));
    return formatMemoryStringDot1(std::uint64_t(bytes));
}

QString formatMemoryStringDot1(std::uint64_t bytes)
{
    if (bytes == 0)
        return QStringLiteral("Zero bytes");
    if (bytes <= 999)
        return QString::asprintf("%lld B", static_cast<long long>(bytes));
    static const char* const units[] = { " KB", " MB", " GB", " TB", " PB" };
    // Integer division keeps the value exact; the largest count divides by 10^18 at most.
    std::uint64_t divisor = 1000;
    int divisions = 1;
    // The unit is chosen before rounding: 999999 bytes stay in KB and then round up to "1000 KB".
    while (bytes / divisor >= 1000) {
        divisor *= 1000;
        ++divisions;
    }
    QString text = threeSignificantDigits(bytes, divisor).replace(u',', u'.');
    if (divisions <= 5)
        text += QLatin1String(units[divisions - 1]);
    if (text.startsWith(u'.'))
        text = u'0' + text;
    return text;
}

QString pathWithReplacingHomeFolderUsingTilde(const QString& path)
{
    return pathWithReplacingHomeFolderUsingTilde(path, PathsGenerator::GetInstance().getHomeDirectory());
}

QString pathWithReplacingHomeFolderUsingTilde(const QString& path, const QString& homeFolder)
{
    QString home = homeFolder;
    // Stops at one character so that a home folder of "/" survives for its own case below, where
    // "/etc" becomes "~/etc".
    while (home.size() > 1 && home.endsWith(u'/'))
        home.chop(1);
    if (home.isEmpty())
        return path;
    if (home == QLatin1String("/"))
        return path.startsWith(u'/') ? u'~' + path : path;
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

} // namespace Geometrics
