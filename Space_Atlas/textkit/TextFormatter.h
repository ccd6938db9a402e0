#pragma once

#include <QLocale>
#include <QString>

#include <initializer_list>
#include <span>
#include <variant>

// One argument of a formatted text: a string (for %@) or a signed integer (for %d).
class TextArgument {
public:
    TextArgument(const QString& text)
        : m_value(text)
    {
    }
    TextArgument(const char16_t* text)
        : m_value(QString::fromUtf16(text))
    {
    }
    TextArgument(qint64 number)
        : m_value(number)
    {
    }
    TextArgument(int number)
        : m_value(qint64(number))
    {
    }

    bool isNumber() const { return std::holds_alternative<qint64>(m_value); }
    const QString* text() const { return std::get_if<QString>(&m_value); }
    qint64 number() const { return isNumber() ? std::get<qint64>(m_value) : 0; }

private:
    std::variant<QString, qint64> m_value;
};

// Fills a format taken from a strings table. Table values are data, so this never
// hands them to printf-style code: it knows %@ (string), %d and %i (integer, with an
// optional l, ll or q length), %% and the positional forms %1$@ and %2$d. A placeholder
// whose argument is missing, or that it does not know, stays in the text literally;
// inserted arguments are never read as formats themselves. %@ also takes an integer;
// %d with a string argument stays literal.
namespace TextFormatter {

QString format(
    QStringView format, std::span<const TextArgument> arguments, const QLocale& locale = QLocale());

inline QString format(
    QStringView format, std::initializer_list<TextArgument> arguments, const QLocale& locale = QLocale())
{
    return TextFormatter::format(
        format, std::span<const TextArgument>(arguments.begin(), arguments.size()), locale);
}

} // namespace TextFormatter
