/*
 * Copies a format text to the output character by character and swaps each known placeholder for
 * its argument. format() drives the scan, and readPlaceholder() only measures and classifies what
 * follows a "%". Output is never scanned again, so a "%" inside an argument stays plain text.
 */
#include "Space_Atlas/textkit/TextFormatter.h"

namespace TextFormatter {

namespace {

struct Placeholder {
    qsizetype length = 0; // characters from the '%' on
    int position = 0; // 1-based argument of a positional form, 0 for the next one
    char conversion = 0; // '@' or 'd'; 0 when the text is not a placeholder we know
};

// Reads the placeholder that starts at format[start] (a '%').
Placeholder readPlaceholder(QStringView format, qsizetype start)
{
    Placeholder result;
    qsizetype i = start + 1;
    // Past the end this gives a null character, which matches nothing below, so a format cut off
    // after "%" or "%1$" needs no bounds checks.
    auto at = [&](qsizetype index) { return index < format.size() ? format.at(index) : QChar(); };

    qsizetype digitsEnd = i;
    while (at(digitsEnd).isDigit() && at(digitsEnd).unicode() < 128)
        ++digitsEnd;
    // Digits count only before a "$". In "%5d" they are a width, so `i` stays on the "5" and the
    // text is no placeholder.
    if (digitsEnd > i && at(digitsEnd) == u'$') {
        bool ok = false;
        const int position = format.sliced(i, digitsEnd - i).toInt(&ok);
        // toInt() fails on overflow, and positions start at 1, so a huge number or "%0$@" is left
        // as text.
        if (!ok || position < 1)
            return result;
        result.position = position;
        i = digitsEnd + 1;
    }

    const QChar conversion = at(i);
    if (conversion == u'@') {
        result.conversion = '@';
    } else {
        if (at(i) == u'q')
            ++i;
        else if (at(i) == u'l')
            i += at(i + 1) == u'l' ? 2 : 1;
        if (at(i) == u'd' || at(i) == u'i')
            result.conversion = 'd';
    }
    // For "%2$ld" at 0, `i` ends on the "d" at 4, giving length 5.
    if (result.conversion)
        result.length = i + 1 - start;
    return result;
}

QString numberText(qint64 number, const QLocale& locale)
{
    // Groups digits as the locale does: 1234567 reads "1,234,567" in US English.
    return locale.toString(number);
}

} // namespace

QString format(QStringView format, std::span<const TextArgument> args, const QLocale& locale)
{
    QString out;
    out.reserve(format.size() + 16);
    int nextSequential = 0;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c != u'%') {
            out.append(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format.at(i + 1) == u'%') {
            out.append(u'%');
            i += 2;
            continue;
        }
        const Placeholder placeholder = readPlaceholder(format, i);
        if (!placeholder.conversion) {
            // Only the "%" is consumed; the characters after it go through the loop as usual.
            out.append(c);
            ++i;
            continue;
        }
        // Positional forms leave the counter alone: "%2$@ %@" with "a", "b" gives "b a".
        const int index = placeholder.position ? placeholder.position - 1 : nextSequential++;
        const QStringView literal = format.sliced(i, placeholder.length);
        i += placeholder.length;
        if (index >= int(args.size())) {
            out.append(literal);
            continue;
        }
        const TextArgument& argument = args[size_t(index)];
        if (argument.isNumber())
            out.append(numberText(argument.number(), locale));
        else if (placeholder.conversion == '@')
            out.append(*argument.text());
        else
            out.append(literal);
    }
    return out;
}

} // namespace TextFormatter
