/*
 * Extracts error blocks from a finished script's output. The file is loaded, decoded as strict
 * UTF-8 and cut into lines; each line is then tried as the opening of a block, which reads ahead
 * for its message. A malformed opening adds no error and does not stop the search, and output
 * without a valid block gives nullopt, not an empty list.
 */
#include "Space_Atlas/tasks/BashTaskExecutionResult.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QString bashTaskResultOpening = QStringLiteral("VLERROR;");
const QString bashTaskResultClosing = QStringLiteral("VLERROREND");

// Each of these ends a line by itself, so CR LF leaves an empty line between the two.
bool bashTaskResultIsNewline(QChar c)
{
    switch (c.unicode()) {
    case 0x0A: // line feed
    case 0x0B: // vertical tab
    case 0x0C: // form feed
    case 0x0D: // carriage return
    case 0x85: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

QStringList bashTaskResultLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (bashTaskResultIsNewline(text[i])) {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last newline is kept even when empty, so text ending in a newline gives a
    // final empty line.
    lines.append(text.mid(start));
    return lines;
}

// A whole decimal integer of 64 bits with an optional sign; no blanks.
std::optional<qint64> bashTaskResultCode(const QString& text)
{
    qsizetype digits = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (digits == text.size())
        return std::nullopt;
    // toLongLong ignores surrounding blanks, so the digits are checked first; it still catches
    // overflow, as with 9223372036854775808.
    for (qsizetype i = digits; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 code = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return code;
}

} // namespace

std::optional<QList<BashTaskError>> BashTaskExecutionResult::errorsInOutputAtURL(const QString& outputPath)
{
    QFile file(outputPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The QString type forces the decoding here. decode returns a lazy object, so with auto the
    // error check below would come too early.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return errorsInOutput(text);
}

std::optional<QList<BashTaskError>> BashTaskExecutionResult::errorsInOutput(const QString& output)
{
    const QStringList lines = bashTaskResultLines(output);
    QList<BashTaskError> errors;
    for (qsizetype i = 0; i < lines.size(); ++i)
        parseErrorBlockAtLine(i, lines[i], lines, errors);
    if (errors.isEmpty())
        return std::nullopt;
    return errors;
}

void BashTaskExecutionResult::parseErrorBlockAtLine(
    qsizetype index, const QString& line, const QStringList& lines, QList<BashTaskError>& errors)
{
    if (!line.startsWith(bashTaskResultOpening))
        return;
    // VLERROR;1;42 splits into three parts and gives code 42. Empty parts are skipped, so
    // VLERROR;1;42; is accepted too, while VLERROR;2;42 is not.
    const QStringList parts = line.split(u';', Qt::SkipEmptyParts);
    if (parts.size() != 3 || parts[1] != QLatin1String("1"))
        return;
    const std::optional<qint64> code = bashTaskResultCode(parts[2]);
    if (!code)
        return;
    QString message;
    // A block without a closing line runs to the end of the output. Empty lines before the first
    // text add nothing, since the joining newline needs a message that has begun.
    for (qsizetype i = index + 1; i < lines.size() && lines[i] != bashTaskResultClosing; ++i) {
        if (!message.isEmpty())
            message += u'\n';
        message += lines[i];
    }
    errors.append({ QString::fromLatin1(BashTaskError::scriptDomain), *code, message });
}
