#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <vector>

// The text of a range of dates, in the medium date style of the locale without time:
// "-" for none; one date when all fall on one day; "Mar 3 - May 20, 2024" within one year;
// both dates in full when the years differ.
namespace DateRangeText {

// `dates` sorted from earliest to latest.
QString text(const std::vector<QDateTime>& dates, const QLocale& locale = QLocale());
// The same range in the locale's short numeric dates ("03/03/2024 - 20/05/2024"), for a place
// too narrow for the medium form.
QString compactText(const std::vector<QDateTime>& dates, const QLocale& locale = QLocale());
// "Mar 3, 2024": the locale's long date without the weekday and with the month abbreviated.
QString mediumDate(const QDate& date, const QLocale& locale = QLocale());
// "Mar 3": the medium form without the year.
QString monthDay(const QDate& date, const QLocale& locale = QLocale());

} // namespace DateRangeText
