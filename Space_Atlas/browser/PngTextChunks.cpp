/*
 * Walks a PNG file chunk by chunk, from its signature to the image data, and gathers the text
 * entries into a hash. read() checks each length against a byte budget before loading the chunk,
 * then passes the data to addEntry, which splits off the key and decodes the rest by chunk type.
 * When a key occurs twice, the later entry replaces the earlier one.
 */
#include "Space_Atlas/browser/PngTextChunks.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace {

const QByteArray signature("\x89PNG\r\n\x1a\n", 8);

// zlib data as qUncompress takes it: the expected length first. Values are short.
QByteArray inflate(const QByteArray& data)
{
    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(quint32(64 * 1024), framed.data());
    return qUncompress(framed + data);
}

void addEntry(QHash<QString, QString>& entries, const QByteArray& type, const QByteArray& data)
{
    const qsizetype keyEnd = data.indexOf('\0');
    // Drops data with no zero byte (-1) and data with an empty key (0).
    if (keyEnd <= 0)
        return;
    const QString key = QString::fromLatin1(data.left(keyEnd));
    const QByteArray rest = data.mid(keyEnd + 1);
    if (type == "tEXt") {
        entries.insert(key, QString::fromLatin1(rest));
    } else if (type == "zTXt") {
        if (!rest.isEmpty() && rest.at(0) == 0)
            entries.insert(key, QString::fromLatin1(inflate(rest.mid(1))));
    } else if (type == "iTXt") {
        // Compression flag, method, then language and translated key, each ending in a zero.
        if (rest.size() < 2 || rest.at(0) != 0)
            return;
        // For "en" with an empty translated key, the bytes are 0, 0, e, n, 0, 0, text: language is
        // 4, translated is 5 and the text starts at 6.
        const qsizetype language = rest.indexOf('\0', 2);
        const qsizetype translated = language < 0 ? -1 : rest.indexOf('\0', language + 1);
        if (translated >= 0)
            entries.insert(key, QString::fromUtf8(rest.mid(translated + 1)));
    }
}

} // namespace

QHash<QString, QString> PngTextChunks::read(const QString& path)
{
    QHash<QString, QString> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(signature.size()) != signature)
        return entries;
    qint64 budget = maxFileBytes;
    while (budget > 0) {
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            break;
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        if (type == "IDAT" || type == "IEND" || length > quint32(budget))
            break;
        // The 12 bytes are length, type and checksum, four each. They can take the budget below
        // zero, so it is signed and the loop tests for > 0.
        budget -= qint64(length) + 12;
        const QByteArray data = file.read(length);
        if (data.size() != qsizetype(length) || file.read(4).size() != 4)
            break;
        addEntry(entries, type, data);
    }
    return entries;
}
