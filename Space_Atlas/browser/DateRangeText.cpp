/*
 * Edits the locale's own format pattern and lets QLocale fill it in, so the order of day, month
 * and year stays the locale's. monthDayFormat builds on mediumFormat, so a change there reaches
 * both. The range functions read just the first and last entries, which is why the dates must come
 * sorted.
 */
#include "Space_Atlas/browser/DateRangeText.h"

#include <QRegularExpression>

namespace {

// "dddd, MMMM d, yyyy" loses "dddd, " and becomes "MMM d, yyyy". The pattern needs at least three
// d's, so the day of the month, "d" or "dd", survives.
QString mediumFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The weekday with whatever separates it from the rest, on either side.
    static const QRegularExpression weekday(QStringLiteral("[,\\s]*dddd?[,.\\s]*"));
    format.replace(weekday, QStringLiteral(" "));
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return format.trimmed();
}

QString monthDayFormat(const QLocale& locale)
{
    QString format = mediumFormat(locale);
    // The separators go with the year, else "MMM d, yyyy" would leave a trailing comma; here it
    // becomes "MMM d".
    static const QRegularExpression year(QStringLiteral("[,.\\s/-]*y+[,.\\s/-]*"));
    format.replace(year, QStringLiteral(" "));
    return format.trimmed();
}

} // namespace

QString DateRangeText::mediumDate(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, mediumFormat(locale));
}

QString DateRangeText::monthDay(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, monthDayFormat(locale));
}

QString DateRangeText::text(const std::vector<QDateTime>& dates, const QLocale& locale)
{
    if (dates.empty())
        return QStringLiteral("-");
    // Days are compared in local time, so two moments an hour apart around local midnight make a
    // range of two days.
    const QDate first = dates.front().toLocalTime().date();
    const QDate last = dates.back().toLocalTime().date();
    if (dates.size() == 1 || first == last)
        return mediumDate(first, locale);
    if (first.year() != last.year())
        return mediumDate(first, locale) + QStringLiteral(" - ") + mediumDate(last, locale);
    return monthDay(first, locale) + QStringLiteral(" - ") + mediumDate(last, locale);
}

QString DateRangeText::compactText(const std::vector<QDateTime>& dates, const QLocale& locale)
{
    if (dates.empty())
        return QStringLiteral("-");
    const QDate first = dates.front().toLocalTime().date();
    const QDate last = dates.back().toLocalTime().date();
    const QString firstText = locale.toString(first, QLocale::ShortFormat);
    if (dates.size() == 1 || first == last)
        return firstText;
    // Unlike text(), this repeats the full short form at both ends, even within one year.
    return firstText + QStringLiteral(" - ") + locale.toString(last, QLocale::ShortFormat);
}
