#include "Space_Atlas/scan/Geometrics.h"

#include "Space_Atlas/scan/PathsGenerator.h"

#include <QLocale>

#include <cstdio>

namespace Geometrics {

namespace {

// Three significant digits, trailing fraction zeros dropped, in the current locale's
// digits and decimal separator (no grouping). Rounding is that of the C library on the
// exact binary value (ties to even).
QString threeSignificantDigits(double value)
{
    const int decimals = value >= 100.0 ? 0 : value >= 10.0 ? 1 : 2;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    QString plain = QString::fromLatin1(buffer);
    if (plain.contains(u'.')) {
        while (plain.endsWith(u'0'))
            plain.chop(1);
        if (plain.endsWith(u'.'))
            plain.chop(1);
    }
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
    double value = double(bytes) / 1000.0;
    int divisions = 1;
    while (value >= 1000.0) {
        value /= 1000.0;
        ++divisions;
    }
    QString text = threeSignificantDigits(value).replace(u',', u'.');
    if (divisions <= 5)
        text += QLatin1String(units[divisions - 1]);
    if (text.startsWith(u'.'))
        text = u'0' + text;
    return text;
}

QString pathWithReplasingHomeFolderUsingTilda(const QString& path)
{
    return pathWithReplasingHomeFolderUsingTilda(path, PathsGenerator::GetInstance().getHomeDirectory());
}

QString pathWithReplasingHomeFolderUsingTilda(const QString& path, const QString& homeFolder)
{
    QString home = homeFolder;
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
