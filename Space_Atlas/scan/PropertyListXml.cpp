/*
 * Converts between XML property lists and PropertyListValue trees. Reader pulls tokens from a
 * QXmlStreamReader and descends recursively, each value method leaving the stream on the end tag
 * of its element; an empty optional at any level travels up and fails the whole parse. Writer
 * walks a tree the same way, with false as its failure, and keeps the set of containers now open
 * to detect cycles. parse and serialize make a fresh Reader or Writer for each call, so no state
 * passes between calls.
 */
#include "Space_Atlas/scan/PropertyListXml.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <set>

namespace PropertyListXml {

namespace {

// Deeper nesting is refused rather than risking the stack.
constexpr int maxDepth = 512;

QString dateText(const QDateTime& date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_xml(bytes)
    {
    }

    // Accepts one value, either inside a plist element or as the bare root. After the value, only
    // the closing tag of plist may follow, so an empty plist or one with two values gives nothing.
    std::optional<PropertyListValue> read()
    {
        if (nextSignificant() != QXmlStreamReader::StartElement)
            return std::nullopt;
        std::optional<PropertyListValue> value;
        if (m_xml.name() == u"plist") {
            if (nextSignificant() != QXmlStreamReader::StartElement)
                return std::nullopt;
            value = readValue(0);
            if (!value || nextSignificant() != QXmlStreamReader::EndElement)
                return std::nullopt;
        } else {
            value = readValue(0);
        }
        // Truncated input or trailing content yields some token other than EndDocument here, and
        // the result is dropped even though a value was read.
        if (!value || nextSignificant() != QXmlStreamReader::EndDocument || m_xml.hasError())
            return std::nullopt;
        return value;
    }

private:
    // The next token that carries structure; text between elements must be blank.
    QXmlStreamReader::TokenType nextSignificant()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            switch (token) {
            case QXmlStreamReader::StartDocument:
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                continue;
            case QXmlStreamReader::Characters:
                if (m_xml.isWhitespace())
                    continue;
                return QXmlStreamReader::Invalid;
            // Errors arrive here as Invalid and the end of input as EndDocument, so the loop
            // cannot spin on a broken document.
            default:
                return token;
            }
        }
    }

    std::optional<QString> readText()
    {
        // A child element inside a text element raises a reader error. On success the stream
        // stands on the element's end tag, which is what the callers' next nextSignificant call
        // relies on.
        const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            return std::nullopt;
        return text;
    }

    // Reads the element the reader stands on, up to and including its end.
    std::optional<PropertyListValue> readValue(int depth)
    {
        // The root value has depth 0 and each container adds one, so a value at depth 512 is still
        // read and one at 513 fails the parse.
        if (depth > maxDepth)
            return std::nullopt;
        const QStringView name = m_xml.name();
        if (name == u"dict")
            return readDictionary(depth);
        if (name == u"array")
            return readArray(depth);
        // The name is a view into the reader's own data, and readText moves the reader on, so a
        // copy is needed for the comparisons that follow.
        const QString element = name.toString();
        const std::optional<QString> text = readText();
        if (!text)
            return std::nullopt;
        // Strings keep their surrounding blanks, unlike the numbers and dates below, which are
        // trimmed.
        if (element == u"string")
            return *text;
        if (element == u"true" || element == u"false") {
            if (!text->trimmed().isEmpty())
                return std::nullopt;
            return element == u"true";
        }
        if (element == u"integer")
            return readInteger(text->trimmed());
        if (element == u"real")
            return readReal(text->trimmed());
        if (element == u"date") {
            const QDateTime date = QDateTime::fromString(text->trimmed(), Qt::ISODate);
            if (!date.isValid())
                return std::nullopt;
            return date.toUTC();
        }
        if (element == u"data") {
            QByteArray base64 = text->toLatin1();
            // Base64 in property lists is usually wrapped and indented. The strict decoding below
            // would refuse those blanks, so they are taken out first, and whatever else is not
            // Base64 still fails.
            base64.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
            auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return std::nullopt;
            return *decoded;
        }
        // An element of any other name ends the parse, and so does a key outside its place in a
        // dictionary.
        return std::nullopt;
    }

    std::optional<PropertyListValue> readDictionary(int depth)
    {
        auto dictionary = PropertyListDictionary::create();
        for (;;) {
            const QXmlStreamReader::TokenType token = nextSignificant();
            // readValue has already consumed the end tag of each entry, so an end tag seen here
            // closes this dictionary.
            if (token == QXmlStreamReader::EndElement)
                return dictionary;
            if (token != QXmlStreamReader::StartElement || m_xml.name() != u"key")
                return std::nullopt;
            const std::optional<QString> key = readText();
            // A key must be followed by a value element; a key that stands last in its dictionary
            // fails the parse.
            if (!key || nextSignificant() != QXmlStreamReader::StartElement)
                return std::nullopt;
            std::optional<PropertyListValue> value = readValue(depth + 1);
            if (!value)
                return std::nullopt;
            // A repeated key replaces the earlier value, so the last one in the document wins.
            dictionary->setValue(*key, std::move(*value));
        }
    }

    std::optional<PropertyListValue> readArray(int depth)
    {
        auto array = std::make_shared<PropertyListArray>();
        for (;;) {
            const QXmlStreamReader::TokenType token = nextSignificant();
            // As in readDictionary, the items have consumed their own end tags, so this one
            // belongs to the array.
            if (token == QXmlStreamReader::EndElement)
                return array;
            if (token != QXmlStreamReader::StartElement)
                return std::nullopt;
            std::optional<PropertyListValue> value = readValue(depth + 1);
            if (!value)
                return std::nullopt;
            array->items.push_back(std::move(*value));
        }
    }

    static std::optional<PropertyListValue> readInteger(const QString& text)
    {
        bool ok = false;
        // Base 10 only, within the signed 64-bit range: "0x1F", "12.5" and 9223372036854775808 all
        // give nothing.
        const qint64 number = text.toLongLong(&ok, 10);
        if (!ok)
            return std::nullopt;
        return number;
    }

    static std::optional<PropertyListValue> readReal(const QString& text)
    {
        // The words for the special values are matched before the numeric conversion, in any
        // letter case. They include the spellings that realText writes, so NaN and both infinities
        // survive a round trip.
        const QString lower = text.toLower();
        if (lower == u"nan")
            return std::nan("");
        if (lower == u"inf" || lower == u"+inf" || lower == u"infinity" || lower == u"+infinity")
            return HUGE_VAL;
        if (lower == u"-inf" || lower == u"-infinity")
            return -HUGE_VAL;
        bool ok = false;
        // The C locale keeps the decimal point a dot whatever the user's locale is.
        const double number = QLocale::c().toDouble(text, &ok);
        if (!ok)
            return std::nullopt;
        return number;
    }

    QXmlStreamReader m_xml;
};

// Characters that XML 1.0 can carry; a lone surrogate or a control character cannot.
bool isXmlText(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // A high surrogate followed by a low one is a single character beyond U+FFFF; both halves
        // are passed over together. A surrogate that reaches the next test is therefore unpaired.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
            return false;
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
    }
    return true;
}

// Writes one tree into the given byte array, which must outlive the writer. After a failure the
// array holds a partial document, so the caller has to discard it, and the writer cannot be used
// again.
class Writer {
public:
    explicit Writer(QByteArray* output)
        : m_xml(output)
    {
        m_xml.setAutoFormatting(true);
        // A negative indent means tabs, here one for each level.
        m_xml.setAutoFormattingIndent(-1);
    }

    template <typename Root> bool write(const Root& root)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("plist"));
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        if (!writeRoot(root))
            return false;
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return !m_xml.hasError();
    }

private:
    // The two overloads let write take a plain dictionary by reference, without a shared pointer
    // around it.
    bool writeRoot(const PropertyListValue& value) { return writeValue(value); }
    bool writeRoot(const PropertyListDictionary& dictionary) { return writeDictionary(dictionary); }

    // A carriage return is written as a character reference: raw, a reader would turn
    // it into a line feed.
    bool writeTextElement(const QString& name, const QString& text)
    {
        // Tested before the start tag goes out, for keys as well as for strings.
        if (!isXmlText(text))
            return false;
        m_xml.writeStartElement(name);
        // "a\r\nb" splits into "a" and "\nb" and comes out as a, the reference, then the line feed
        // and b. Two returns in a row give an empty piece between them, which writes nothing while
        // both references are kept.
        const QStringList pieces = text.split(u'\r');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                m_xml.writeEntityReference(QStringLiteral("#13"));
            if (!pieces[i].isEmpty())
                m_xml.writeCharacters(pieces[i]);
        }
        m_xml.writeEndElement();
        return true;
    }

    bool writeValue(const PropertyListValue& value)
    {
        if (const auto* text = std::get_if<QString>(&value))
            return writeTextElement(QStringLiteral("string"), *text);
        if (const auto* number = std::get_if<qint64>(&value))
            return writeTextElement(QStringLiteral("integer"), QString::number(*number));
        if (const auto* real = std::get_if<double>(&value))
            return writeTextElement(QStringLiteral("real"), realText(*real));
        if (const auto* flag = std::get_if<bool>(&value)) {
            m_xml.writeEmptyElement(*flag ? QStringLiteral("true") : QStringLiteral("false"));
            return true;
        }
        // An invalid date has no text form and fails the write.
        if (const auto* date = std::get_if<QDateTime>(&value))
            return date->isValid() && writeTextElement(QStringLiteral("date"), dateText(*date));
        if (const auto* bytes = std::get_if<QByteArray>(&value))
            return writeTextElement(QStringLiteral("data"), QString::fromLatin1(bytes->toBase64()));
        // A null array or dictionary reference also fails the write rather than being left out.
        if (const auto* array = std::get_if<PropertyListArrayRef>(&value))
            return *array && writeArray(**array);
        // The other seven alternatives have been tried above, so only a dictionary reference can
        // remain.
        const auto& dictionary = std::get<PropertyListDictionaryRef>(value);
        return dictionary && writeDictionary(*dictionary);
    }

    bool writeArray(const PropertyListArray& array)
    {
        // The set holds the containers on the path from the root to here. Finding this address in
        // it already means the array contains itself, directly or through others, and writing on
        // would never end.
        if (!m_open.insert(&array).second)
            return false;
        m_xml.writeStartElement(QStringLiteral("array"));
        for (const PropertyListValue& item : array.items) {
            if (!writeValue(item))
                return false;
        }
        m_xml.writeEndElement();
        // Taken off again once closed, so the same array may appear in two places of the tree side
        // by side. Without this, mere sharing would be refused as a cycle.
        m_open.erase(&array);
        return true;
    }

    bool writeDictionary(const PropertyListDictionary& dictionary)
    {
        // Shares the set with writeArray, so a cycle that runs through both kinds of container is
        // found too.
        if (!m_open.insert(&dictionary).second)
            return false;
        m_xml.writeStartElement(QStringLiteral("dict"));
        for (const auto& [key, item] : dictionary.entries()) {
            if (!writeTextElement(QStringLiteral("key"), key) || !writeValue(item))
                return false;
        }
        m_xml.writeEndElement();
        m_open.erase(&dictionary);
        return true;
    }

    static QString realText(double number)
    {
        if (std::isnan(number))
            return QStringLiteral("nan");
        if (std::isinf(number))
            return number > 0 ? QStringLiteral("+infinity") : QStringLiteral("-infinity");
        // The shortest form that reads back as the same double: 0.1 is written as 0.1, not with
        // seventeen digits.
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }

    QXmlStreamWriter m_xml;
    std::set<const void*> m_open; // containers being written, to refuse cycles
};

} // namespace

std::optional<PropertyListValue> parse(const QByteArray& bytes)
{
    return Reader(bytes).read();
}

std::optional<QByteArray> serialize(const PropertyListValue& value)
{
    QByteArray output;
    // Whatever was written before the failure is dropped with output.
    if (!Writer(&output).write(value))
        return std::nullopt;
    return output;
}

std::optional<QByteArray> serialize(const PropertyListDictionary& dictionary)
{
    QByteArray output;
    if (!Writer(&output).write(dictionary))
        return std::nullopt;
    return output;
}

} // namespace PropertyListXml
