/*
 * Unpacks packed data by undoing its layers from the outside in: restore the scrambled outer
 * archive, read its entry, open the sealed container found there, then restore and read the inner
 * archive. decompressData drives this chain, each step passing its bytes to the next, and an empty
 * optional ends the run. The signed variants check a signature first and then join the same chain.
 * No state is kept between calls. Layout constants and byte helpers come from DataChangeCommon, so
 * the layout read here changes with them.
 */
#include "Space_Atlas/tasks/DataDecompressor.h"

#include "Space_Atlas/tasks/DataChangeCommon.h"
#include "Space_Atlas/tasks/DataSignature.h"

#include <openssl/evp.h>

#include <zip.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using UnpackCommon = DataChangeCommon;

// The sealed bytes are a version byte, salt, nonce, ciphertext and tag, in that order. The key is
// derived from the password and the salt, and AES-256-GCM checks the tag over the version byte and
// the ciphertext.
std::optional<QByteArray> dataDecompressorOpen(const QByteArray& sealed, const QString& password)
{
    const qsizetype headerBytes = 1 + UnpackCommon::sealSaltBytes + UnpackCommon::sealNonceBytes;
    // The size test must come first: it keeps at(0) and the pointer offsets below inside the data.
    // Input of exactly header plus tag passes with cipherBytes 0 and is refused later as empty
    // plain data.
    if (sealed.size() < headerBytes + UnpackCommon::sealTagBytes
        || uchar(sealed.at(0)) != UnpackCommon::sealVersion)
        return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    const qsizetype cipherBytes = sealed.size() - headerBytes - UnpackCommon::sealTagBytes;
    QByteArray key = UnpackCommon::sealKey(password, sealed.mid(1, UnpackCommon::sealSaltBytes));
    if (key.isEmpty())
        return std::nullopt;

    QByteArray plain(cipherBytes, '\0');
    // The tag is read from a copy: the context takes a writable pointer.
    unsigned char tag[UnpackCommon::sealTagBytes];
    std::memcpy(tag, in + headerBytes + cipherBytes, sizeof tag);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failure, and its order matters: the cipher is chosen before the
    // nonce length, and that length is set before the key and nonce are loaded. The update without
    // an output buffer feeds in the version byte as authenticated but unencrypted data. The tag
    // has to be set before the final call, which does the comparison.
    const bool ok = context
        && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, UnpackCommon::sealNonceBytes, nullptr)
            == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr,
               reinterpret_cast<const unsigned char*>(key.constData()), in + 1 + UnpackCommon::sealSaltBytes)
            == 1
        && EVP_DecryptUpdate(context.get(), nullptr, &written, in, 1) == 1
        && EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
               in + headerBytes, int(cipherBytes))
            == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, UnpackCommon::sealTagBytes, tag) == 1
        && EVP_DecryptFinal_ex(
               context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &finalWritten)
            == 1
        && written + finalWritten == cipherBytes;
    UnpackCommon::cleanse(key);
    // Decryption fills the buffer before the tag is checked, so after a failure it may hold
    // unauthenticated bytes and is wiped instead of returned.
    if (!ok || plain.isEmpty()) {
        UnpackCommon::cleanse(plain);
        return std::nullopt;
    }
    return plain;
}

// Closes a libzip file and archive that only were read.
struct DataDecompressorZipCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
    // Discarding writes nothing back and also releases the source the archive took over when it
    // was opened.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

} // namespace

std::optional<QByteArray> DataDecompressor::decompressData(const QByteArray& packed)
{
    if (packed.isEmpty() || packed.size() > UnpackCommon::maxPackedBytes)
        return std::nullopt;
    std::optional<QByteArray> outerArchive = unshakeZipData(packed);
    if (!outerArchive)
        return std::nullopt;
    // The outer entry is held to the packed limit and the inner one to the plain limit, which
    // bounds the buffer allocated for each.
    std::optional<QByteArray> container = unzippedData(*outerArchive, UnpackCommon::maxPackedBytes);
    // Wiping before the result is tested clears the intermediate on the failure path too.
    UnpackCommon::cleanse(*outerArchive);
    if (!container)
        return std::nullopt;
    std::optional<QByteArray> innerScramble = decodeData(*container);
    UnpackCommon::cleanse(*container);
    if (!innerScramble)
        return std::nullopt;
    std::optional<QByteArray> innerArchive = unshakeZipData(*innerScramble);
    UnpackCommon::cleanse(*innerScramble);
    if (!innerArchive)
        return std::nullopt;
    std::optional<QByteArray> data = unzippedData(*innerArchive, UnpackCommon::maxPlainBytes);
    UnpackCommon::cleanse(*innerArchive);
    return data;
}

std::optional<QByteArray> DataDecompressor::decompressSignedData(
    const QByteArray& signedPacked, const QByteArray& publicKey)
{
    // Oversized input is turned away before the whole of it is hashed. The signature's length is
    // added because decompressData applies the bare limit to the packed part alone.
    if (signedPacked.size() > UnpackCommon::maxPackedBytes + DataSignature::signatureBytes)
        return std::nullopt;
    const QByteArray packed = DataSignature::verifiedData(signedPacked, publicKey);
    if (packed.isEmpty())
        return std::nullopt;
    return decompressData(packed);
}

std::optional<QByteArray> DataDecompressor::decompressSignedData(const QByteArray& signedPacked)
{
    return decompressSignedData(signedPacked, DataSignature::shippedPublicKey());
}

std::optional<QByteArray> DataDecompressor::unzippedData(const QByteArray& archive, qsizetype maxEntryBytes)
{
    if (archive.isEmpty() || maxEntryBytes < 0)
        return std::nullopt;
    // Any byte that differs from the fixed layout is refused, also where libzip would not look.
    std::optional<QByteArray> normalized = UnpackCommon::normalizedArchive(archive);
    // The archive must equal its own normalized form byte for byte; the normalized copy serves
    // only this comparison.
    const bool isNormal = normalized && *normalized == archive;
    if (normalized)
        UnpackCommon::cleanse(*normalized);
    if (!isNormal)
        return std::nullopt;
    zip_error_t error;
    zip_error_init(&error);
    // Reads the caller's bytes in place: libzip copies nothing of them.
    zip_source_t* source
        = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    // The source refers to the caller's bytes, so the archive array has to outlive every libzip
    // handle; all of them end within this function.
    zip_t* rawArchive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!rawArchive) {
        // A failed open leaves the source with the caller, while a successful one hands it to the
        // archive, so only this path frees it.
        if (source)
            zip_source_free(source);
        return std::nullopt;
    }
    std::unique_ptr<zip_t, DataDecompressorZipCloser> zip(rawArchive);

    if (zip_get_num_entries(zip.get(), 0) != 1)
        return std::nullopt;
    const char* name = zip_get_name(zip.get(), 0, ZIP_FL_ENC_RAW);
    if (!name || UnpackCommon::innerFileName().toUtf8() != QByteArray(name))
        return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The declared size is checked before a buffer of that size is allocated. Each stat field
    // counts only if its valid bit is set.
    if (zip_stat_index(zip.get(), 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || stat.size > zip_uint64_t(maxEntryBytes)
        || ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE))
        return std::nullopt;

    // Declared after the archive holder, so it is destroyed first and the entry is closed before
    // its archive is discarded.
    std::unique_ptr<zip_file_t, DataDecompressorZipCloser> file(zip_fopen_index(zip.get(), 0, 0));
    if (!file)
        return std::nullopt;
    QByteArray content(qsizetype(stat.size), '\0');
    qsizetype read = 0;
    // zip_fread may return fewer bytes than asked for. An error or an early end leaves the count
    // short, which the check below refuses.
    while (read < content.size()) {
        const zip_int64_t got
            = zip_fread(file.get(), content.data() + read, zip_uint64_t(content.size() - read));
        if (got <= 0)
            break;
        read += qsizetype(got);
    }
    // Reading past the end makes libzip check the entry's CRC and catches an entry longer than
    // its directory claims.
    char extra;
    if (read != content.size() || zip_fread(file.get(), &extra, 1) != 0) {
        UnpackCommon::cleanse(content);
        return std::nullopt;
    }
    return content;
}

// Undoes a round-robin split in which the byte at position p went to stream p % count, at index p
// / count. The first loop cuts the streams out in their stored order, the second interleaves them
// again.
std::optional<QByteArray> DataDecompressor::unshakeZipData(const QByteArray& scrambled)
{
    const qsizetype length = scrambled.size();
    if (length == 0)
        return std::nullopt;
    const int count = UnpackCommon::scrambleStreams;
    std::vector<QByteArray> streams(count);
    qsizetype offset = 0;
    for (const int stream : UnpackCommon::scrambleOrder) {
        // The first length % count streams hold one byte more: 10 bytes in 4 streams would give
        // lengths 3, 3, 2 and 2. The length follows the stream's number, not its place in the
        // stored order.
        const qsizetype streamLength = length / count + (stream < length % count ? 1 : 0);
        streams[stream] = scrambled.mid(offset, streamLength);
        offset += streamLength;
        if (UnpackCommon::scrambleReversesStream(stream))
            UnpackCommon::revertData(streams[stream]);
    }

    QByteArray archive = UnpackCommon::zipSignature();
    archive.reserve(archive.size() + length);
    for (qsizetype position = 0; position < length; ++position) {
        // Positions count from the byte after the signature, so the signature does not shift which
        // bytes get their bits reversed.
        const auto byte = uchar(streams[position % count].at(position / count));
        archive.append(
            char(UnpackCommon::scrambleReversesBits(position) ? UnpackCommon::reverseChar(byte) : byte));
    }
    for (QByteArray& stream : streams)
        UnpackCommon::cleanse(stream);
    return archive;
}

std::optional<QByteArray> DataDecompressor::decodeData(const QByteArray& container)
{
    if (container.size() < UnpackCommon::keyBytes)
        return std::nullopt;
    QByteArray key;
    QByteArray sealed;
    // A container whose sealed part is shorter than the threshold carries the key in front; from
    // the threshold on, the key bytes are spread among the sealed bytes.
    if (container.size() < UnpackCommon::keyContainerThreshold + UnpackCommon::keyBytes) {
        key = container.left(UnpackCommon::keyBytes);
        sealed = container.mid(UnpackCommon::keyBytes);
    } else {
        sealed.reserve(container.size() - UnpackCommon::keyBytes);
        qsizetype at = 0;
        // Each round copies one run of sealed bytes and then takes one key byte. Runs of 5 and 3
        // would take key bytes from offsets 5 and 9. All runs plus the key bytes must fit into the
        // smallest container that reaches this branch.
        for (int i = 0; i < UnpackCommon::keyBytes; ++i) {
            UnpackCommon::appendToData(sealed, at, UnpackCommon::keyRuns[i], container);
            at += UnpackCommon::keyRuns[i];
            key.append(container.at(at++));
        }
        UnpackCommon::appendToData(sealed, at, container.size() - at, container);
    }
    // The password is the key's hex text, not its raw bytes.
    QString password = UnpackCommon::hexStringFromData(key);
    UnpackCommon::cleanse(key);
    std::optional<QByteArray> plain = dataDecompressorOpen(sealed, password);
    UnpackCommon::cleanse(password);
    UnpackCommon::cleanse(sealed);
    return plain;
}

std::optional<QByteArray> DataDecompressor::dataFromData(
    const QByteArray& data, qsizetype start, qsizetype length)
{
    QByteArray result;
    if (!UnpackCommon::appendToData(result, start, length, data))
        return std::nullopt;
    return result;
}
