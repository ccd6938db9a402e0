/*
 * Reads a strings file into a hash of keys and values. load passes the file's bytes to parse,
 * which decodes them, drops a leading byte order mark and lets StringsFileReader walk the text
 * with a single position, m_pos. A failure at any stage gives nullopt and, if the caller passed a
 * pointer, a reason. A table is returned only when the whole text was read, so entries before an
 * error are lost too.
 */
#include "Space_Atlas/textkit/StringsTable.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Reads the platform's strings-file syntax: quoted or bare tokens, "key" = "value";
// or the short form "key"; (value = key), comments anywhere between tokens.
class StringsFileReader {
public:
    explicit StringsFileReader(QString text)
        : m_text(std::move(text))
    {
    }

    bool read(QHash<QString, QString>& values)
    {
        // Each round takes one entry, and the text may end only between entries. "a = b; c;" gives
        // a the value b and c the value c.
        while (true) {
            if (!skipSpaceAndComments())
                return false;
            if (atEnd())
                return true;
            QString key;
            if (!readToken(key, "a key"))
                return false;
            if (!skipSpaceAndComments())
                return false;
            QString value = key;
            if (peek() == u'=') {
                ++m_pos;
                if (!skipSpaceAndComments() || !readToken(value, "a value after '='"))
                    return false;
                if (!skipSpaceAndComments())
                    return false;
            }
            // At the end of the text peek() gives a null character, so a last entry without its
            // ';' fails here as well.
            if (peek() != u';')
                return fail("expected ';' after the entry of \"" + key + "\"");
            ++m_pos;
            // A later entry for the same key wins, as in the platform's reader.
            values.insert(key, value);
        }
    }

    QString error() const { return m_error; }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // Past the end this returns a null QChar, which lets callers compare without checking bounds
    // first.
    QChar peek(qsizetype ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : QChar();
    }

    // Counts the line breaks before the position, so the first line is 1. It scans from the start
    // of the text, which is done only for an error message.
    int lineAt(qsizetype pos) const { return int(QStringView(m_text).left(pos).count(u'\n')) + 1; }

    bool fail(const QString& reason)
    {
        m_error = QStringLiteral("line %1: %2").arg(lineAt(m_pos)).arg(reason);
        return false;
    }

    bool skipSpaceAndComments()
    {
        while (!atEnd()) {
            const QChar c = peek();
            if (c.isSpace()) {
                ++m_pos;
            } else if (c == u'/' && peek(1) == u'*') {
                const qsizetype start = m_pos;
                const qsizetype end = m_text.indexOf(QLatin1String("*/"), m_pos + 2);
                if (end < 0) {
                    m_pos = start;
                    return fail("comment not closed");
                }
                m_pos = end + 2;
            } else if (c == u'/' && peek(1) == u'/') {
                const qsizetype end = m_text.indexOf(u'\n', m_pos);
                // A line comment on the last line may lack a line break; it then runs to the end
                // of the text.
                m_pos = end < 0 ? m_text.size() : end + 1;
            } else {
                break;
            }
        }
        return true;
    }

    static bool isBareTokenChar(QChar c)
    {
        // The slash belongs to bare tokens, so "a//b" is one token and a comment after a bare
        // token needs a space before it.
        return (c.unicode() < 128 && c.isLetterOrNumber()) || QStringView(u"_$+/:.-").contains(c);
    }

    bool readToken(QString& token, const char* what)
    {
        token.clear();
        if (peek() == u'"')
            return readQuoted(token);
        while (!atEnd() && isBareTokenChar(peek()))
            token.append(m_text.at(m_pos++));
        // Only a bare token is refused for being empty; a quoted "" has already returned as a
        // valid empty token.
        if (token.isEmpty())
            return fail(QStringLiteral("expected %1").arg(QLatin1String(what)));
        return true;
    }

    bool readQuoted(QString& token)
    {
        // Must be called with m_pos on the opening quote. The start is kept so that an unclosed
        // text is reported at the line where it opens, not at the end of the file.
        const qsizetype start = m_pos++;
        while (!atEnd()) {
            const QChar c = m_text.at(m_pos++);
            if (c == u'"')
                return true;
            if (c != u'\\') {
                token.append(c);
                continue;
            }
            if (atEnd())
                break;
            const QChar e = m_text.at(m_pos++);
            switch (e.unicode()) {
            case 'n':
                token.append(u'\n');
                break;
            case 't':
                token.append(u'\t');
                break;
            case 'r':
                token.append(u'\r');
                break;
            case 'U':
            case 'u': {
                bool ok = false;
                const uint code = m_text.mid(m_pos, 4).toUInt(&ok, 16);
                if (!ok || m_pos + 4 > m_text.size())
                    return fail("\\U needs four hexadecimal digits");
                token.append(QChar(char16_t(code)));
                m_pos += 4;
                break;
            }
            default:
                // \" \\ \' and any other escaped character stand for themselves.
                token.append(e);
            }
        }
        m_pos = start;
        return fail("quoted text not closed");
    }

    QString m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

std::optional<StringsTable> StringsTable::parse(const QByteArray& data, QString* error)
{
    // Stateless decoding makes a UTF-8 sequence cut off at the end count as an error. The decoding
    // runs when the result is converted to QString, so hasError() has to be asked afterwards.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError()) {
        if (error)
            *error = QStringLiteral("not valid UTF-8 text");
        return std::nullopt;
    }
    // The reader treats this mark neither as space nor as part of a token, so the first key would
    // fail if it stayed.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    StringsFileReader reader(std::move(text));
    StringsTable table;
    if (!reader.read(table.m_values)) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return table;
}

std::optional<StringsTable> StringsTable::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return parse(file.readAll(), error);
}

// nullopt means that the key is absent, which callers can tell from a key whose value is empty.
std::optional<QString> StringsTable::value(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}
