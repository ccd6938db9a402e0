/*
 * Supplies the byte-level helpers that packing and unpacking have in common: rewriting a zip
 * archive into one fixed layout, making random and hexadecimal texts, reversing bytes and bits,
 * deriving the sealing key and wiping buffers. The functions keep no state between calls. Failure
 * shows in the result, as nothing, false or an empty array, so callers have to test it before
 * going on.
 */
#include "Space_Atlas/tasks/DataChangeCommon.h"

#include <QRandomGenerator>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace {

// Reads a little-endian number by starting at its last byte: 14 00 gives 0x0014, which is 20. The
// cast to uchar keeps bytes from 0x80 up from being sign-extended into the higher bits. The caller
// must make sure that `at + width` lies within the array.
quint32 dataChangeCommonRead(const QByteArray& bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uchar(bytes.at(at + i));
    return value;
}

// Appends the low byte first, so 0x0314 with width 2 becomes 14 03.
void dataChangeCommonWrite(QByteArray& bytes, quint32 value, int width)
{
    for (int i = 0; i < width; ++i, value >>= 8)
        bytes.append(char(value & 0xFF));
}

} // namespace

std::optional<QByteArray> DataChangeCommon::normalizedArchive(const QByteArray& archive)
{
    constexpr qsizetype localHeaderBytes = 30;
    // The 30 fixed bytes plus one name byte are the least that the reads below touch, so this
    // check has to precede them.
    if (archive.size() < localHeaderBytes + 1 || !archive.startsWith(zipSignature()))
        return std::nullopt;
    const quint32 flags = dataChangeCommonRead(archive, 6, 2);
    const quint32 method = dataChangeCommonRead(archive, 8, 2);
    const quint32 crc = dataChangeCommonRead(archive, 14, 4);
    const quint32 compressedSize = dataChangeCommonRead(archive, 18, 4);
    const quint32 size = dataChangeCommonRead(archive, 22, 4);
    const quint32 nameLength = dataChangeCommonRead(archive, 26, 2);
    const quint32 extraLength = dataChangeCommonRead(archive, 28, 2);
    // Bit 0: encrypted; bit 3: sizes in a data descriptor after the data; bit 6: strong encryption.
    if ((flags & 0x49) != 0 || (method != 0 && method != 8) || nameLength != 1
        || archive.at(localHeaderBytes) != innerFileName().at(0).toLatin1())
        return std::nullopt;
    // An extra field is skipped here and not copied: with 4 extra bytes the data starts at 35,
    // while in the result it starts at 31.
    const qsizetype dataStart = localHeaderBytes + 1 + qsizetype(extraLength);
    // When the extra field runs past the end, the right side is negative, so even an entry of size
    // 0 is refused.
    if (qsizetype(compressedSize) > archive.size() - dataStart)
        return std::nullopt;

    QByteArray result;
    result.reserve(localHeaderBytes + 1 + qsizetype(compressedSize) + 46 + 1 + 22);
    // Writes both headers from the same values, so method, CRC and sizes cannot differ between
    // them. The local form is 30 bytes plus the name, the central one 46 plus the name.
    const auto header = [&](bool central) {
        result.append(central ? "PK\x01\x02" : "PK\x03\x04", 4);
        if (central)
            dataChangeCommonWrite(result, 0x0314, 2); // made by Unix, 2.0
        dataChangeCommonWrite(result, 20, 2); // needs 2.0
        dataChangeCommonWrite(result, 0, 2); // flags
        dataChangeCommonWrite(result, method, 2);
        dataChangeCommonWrite(result, 0, 2); // 00:00
        dataChangeCommonWrite(result, 0x0021, 2); // 1980-01-01
        dataChangeCommonWrite(result, crc, 4);
        dataChangeCommonWrite(result, compressedSize, 4);
        dataChangeCommonWrite(result, size, 4);
        dataChangeCommonWrite(result, 1, 2); // name length
        dataChangeCommonWrite(result, 0, 2); // extra length
        if (central) {
            dataChangeCommonWrite(result, 0, 2); // comment length
            dataChangeCommonWrite(result, 0, 2); // disk
            dataChangeCommonWrite(result, 0, 2); // internal attributes
            // The Unix file mode sits in the upper 16 bits: octal 100644 is 0x81A4, which gives
            // 0x81A40000.
            dataChangeCommonWrite(result, 0100644u << 16, 4); // external attributes
            dataChangeCommonWrite(result, 0, 4); // offset of the local header
        }
        result.append(innerFileName().toLatin1());
    };
    header(false);
    result.append(archive.constData() + dataStart, qsizetype(compressedSize));
    const qsizetype centralStart = result.size();
    header(true);
    result.append("PK\x05\x06", 4);
    dataChangeCommonWrite(result, 0, 2); // this disk
    dataChangeCommonWrite(result, 0, 2); // disk of the central directory
    dataChangeCommonWrite(result, 1, 2); // entries on this disk
    dataChangeCommonWrite(result, 1, 2); // entries
    // By now the end record has 4 signature bytes and four 2-byte fields, and these 12 bytes do
    // not belong to the directory. What remains is 46 + 1 = 47.
    dataChangeCommonWrite(result, quint32(result.size() - 4 - 8 - centralStart), 4); // directory size
    dataChangeCommonWrite(result, quint32(centralStart), 4);
    dataChangeCommonWrite(result, 0, 2); // comment length
    return result;
}

QString DataChangeCommon::randomStringWithLength(int length, const QString& alphabet)
{
    QString result;
    // Also keeps bounded() below from being called with an empty range.
    if (alphabet.isEmpty() || length <= 0)
        return result;
    result.reserve(length);
    QRandomGenerator* random = QRandomGenerator::system();
    // bounded(n) yields 0 to n - 1, so each index lies within the alphabet.
    for (int i = 0; i < length; ++i)
        result.append(alphabet.at(random->bounded(int(alphabet.size()))));
    return result;
}

QString DataChangeCommon::randomStringWithLength(int length)
{
    return randomStringWithLength(
        length, QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
}

QString DataChangeCommon::randomHexStringWithLength(int length)
{
    return randomStringWithLength(length, QStringLiteral("0123456789ABCDEF"));
}

QByteArray DataChangeCommon::dataFromHexString(const QString& hex)
{
    QByteArray result;
    result.reserve((hex.size() + 1) / 2);
    // mid() is cut off at the end of the text, so "ABC" gives the bytes AB and 0C.
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        bool ok = false;
        const uint byte = hex.mid(i, 2).toUInt(&ok, 16);
        if (!ok) {
            // The bytes decoded so far may be part of a key, so they are wiped before the empty
            // result is returned.
            cleanse(result);
            return {};
        }
        result.append(char(byte));
    }
    return result;
}

QString DataChangeCommon::hexStringFromData(const QByteArray& data)
{
    static const char digits[] = "0123456789ABCDEF";
    QString result;
    result.reserve(data.size() * 2);
    for (const char byte : data) {
        result.append(QLatin1Char(digits[(uchar(byte) >> 4) & 0xF]));
        result.append(QLatin1Char(digits[uchar(byte) & 0xF]));
    }
    return result;
}

void DataChangeCommon::revertData(QByteArray& data)
{
    std::reverse(data.begin(), data.end());
}

unsigned char DataChangeCommon::reverseChar(unsigned char byte)
{
    unsigned char result = 0;
    for (int bit = 0; bit < 8; ++bit) {
        // The lowest bit of the input is pushed into the result first and ends up highest: 0x16
        // (00010110) becomes 0x68 (01101000). Applying it twice restores the byte, so the same
        // function undoes it.
        result = (result << 1) | (byte & 1);
        byte >>= 1;
    }
    return result;
}

bool DataChangeCommon::appendToData(
    QByteArray& target, qsizetype start, qsizetype length, const QByteArray& source)
{
    // The length is compared with what is left after `start`, because start + length could
    // overflow. With a 10-byte source and start 8, a length of 3 is refused since only 2 bytes
    // remain.
    if (start < 0 || length < 0 || start > source.size() || length > source.size() - start)
        return false;
    target.append(source.constData() + start, length);
    return true;
}

QByteArray DataChangeCommon::sealKey(const QString& password, const QByteArray& salt)
{
    QByteArray passwordBytes = password.toLatin1();
    QByteArray key(32, '\0');
    const bool ok
        = PKCS5_PBKDF2_HMAC(passwordBytes.constData(), int(passwordBytes.size()),
              reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), sealKeyRounds,
              EVP_sha256(), int(key.size()), reinterpret_cast<unsigned char*>(key.data()))
        == 1;
    cleanse(passwordBytes);
    // cleanse() also empties the array, and that emptiness is how callers recognise a failed
    // derivation.
    if (!ok)
        cleanse(key);
    return key;
}

void DataChangeCommon::cleanse(QByteArray& data)
{
    // data() on a shared array would first make a copy and wipe that one, which is why the array
    // must not be shared.
    if (!data.isEmpty())
        OPENSSL_cleanse(data.data(), size_t(data.size()));
    data.clear();
}

void DataChangeCommon::cleanse(QString& text)
{
    text.fill(QLatin1Char(' '));
    text.clear();
}
