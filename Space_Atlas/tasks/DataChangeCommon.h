#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// What packing (DataCompressor) and unpacking (DataDecompressor) share: the parameters of the
// packed format, the caps, and small byte and text operations.
//
// Packed data, from the outside in:
//   outer scramble   the outer zip archive without its "PK\3\4" signature, scrambled (below)
//   outer archive    a zip archive holding exactly one entry, "_": the key container
//   key container    the 16 key bytes woven into the sealed data (below)
//   sealed data      the inner scramble, encrypted with the password the key bytes spell (below)
//   inner scramble   the inner zip archive without its signature, scrambled
//   inner archive    a zip archive holding exactly one entry, "_": the data
//
// Archives (format 1) have one fixed layout, so that no byte of them goes unchecked: a local
// header, "_", the entry's data, one central header, "_" and the end record, with no extra
// fields, comments or data descriptor; version needed 2.0, made by Unix 2.0, flags 0, time
// 1980-01-01 00:00, internal attributes 0, external attributes a regular file 0644. Only the
// method (stored or deflated), CRC-32 and sizes vary, and reading checks those.
//
// Scramble (format 1): the bytes after the signature are dealt in turn into 5 streams; every
// byte at a position p (counted from 0 after the signature) with p % 3 == 1 is stored
// bit-reversed; streams 1 and 3 are stored back to front; the streams are concatenated in the
// order 3, 0, 4, 1, 2. With L bytes dealt, stream s holds L / 5 bytes, plus one when
// s < L % 5.
//
// Key container (format 1): when the sealed data is shorter than 64 bytes, the 16 key bytes
// followed by the sealed data. Otherwise key byte i follows a run of keyRuns[i] sealed bytes
// (runs and key bytes alternate from the start) and the rest of the sealed data follows.
//
// Sealed data (format 1): version byte 0x01 | 16-byte salt | 12-byte nonce | ciphertext |
// 16-byte tag. The AES-256-GCM key is PBKDF2-HMAC-SHA256(password, salt, 10000 rounds, 32 bytes);
// the version byte is the additional authenticated data. The password is 32 random upper-case
// hexadecimal digits, new for every packing. The key travelling inside the data makes the tag an
// integrity check only; authenticity of downloaded data comes from its signature
// (DataSignature).
class DataChangeCommon {
public:
    // Packed input longer than this is refused before any work.
    static constexpr qsizetype maxPackedBytes = 32 * 1024 * 1024;
    // An archive entry (the key container, or the unpacked data) longer than this is refused.
    static constexpr qsizetype maxPlainBytes = 64 * 1024 * 1024;

    static constexpr int scrambleStreams = 5;
    static constexpr std::array<int, scrambleStreams> scrambleOrder { 3, 0, 4, 1, 2 };
    static bool scrambleReversesStream(int stream) { return stream == 1 || stream == 3; }
    static bool scrambleReversesBits(qsizetype position) { return position % 3 == 1; }

    static constexpr int keyBytes = 16;
    static constexpr qsizetype keyContainerThreshold = 64;
    static constexpr std::array<int, keyBytes> keyRuns { 3, 1, 4, 1, 5, 2, 6, 5, 3, 5, 2, 3, 4, 1, 2, 3 };

    static constexpr unsigned char sealVersion = 1;
    static constexpr int sealSaltBytes = 16;
    static constexpr int sealNonceBytes = 12;
    static constexpr int sealTagBytes = 16;
    static constexpr int sealKeyRounds = 10000;

    // The archive rewritten in the fixed layout above; nothing when it does not hold exactly one
    // plain, stored or deflated entry named "_" whose local header describes data inside it.
    static std::optional<QByteArray> normalizedArchive(const QByteArray& archive);

    // The local-file-header signature every archive made here begins with.
    static QByteArray zipSignature() { return QByteArrayLiteral("PK\x03\x04"); }
    static QString innerFileName() { return QStringLiteral("_"); }

    // `length` characters, each drawn uniformly and independently from `alphabet` (from the
    // system's random source).
    static QString randomStringWithLength(int length, const QString& alphabet);
    static QString randomStringWithLength(int length);
    static QString randomHexStringWithLength(int length);

    // One byte per two characters read as base 16; a last single character is read alone.
    // Empty when a character is not a hexadecimal digit.
    static QByteArray dataFromHexString(const QString& hex);
    // Two upper-case hexadecimal digits per byte.
    static QString hexStringFromData(const QByteArray& data);

    // Reverses the order of the bytes in place.
    static void revertData(QByteArray& data);
    // The byte with its bits in the opposite order (bit 0 becomes bit 7).
    static unsigned char reverseChar(unsigned char byte);
    // Appends the source's bytes [start, start + length); false (nothing appended) when the range
    // does not lie inside the source.
    static bool appendToData(QByteArray& target, qsizetype start, qsizetype length, const QByteArray& source);

    // The AES-256-GCM key of a password and salt (PBKDF2-HMAC-SHA256); empty on failure.
    static QByteArray sealKey(const QString& password, const QByteArray& salt);

    // Overwrites the bytes with zeros (in a way the compiler keeps) and empties the array. The
    // array must not share its bytes with another one, or the other copy would stay.
    static void cleanse(QByteArray& data);
    static void cleanse(QString& text);
};
