/*
 * Packs data into the scrambled format and can sign the result. compressData() zips the input,
 * scrambles the archive, seals it and weaves in the key bytes, then zips and scrambles that
 * container again. Each stage returns nothing on failure, which ends the chain, and intermediate
 * buffers are wiped once the next stage has consumed them. zippedData() and shakeZipData() serve
 * both rounds, so a change to either affects the inner and the outer layer. Unpacking has to
 * mirror these steps in reverse order.
 */
#include "Space_Atlas/tasks/DataCompressor.h"

#include "Space_Atlas/tasks/DataChangeCommon.h"
#include "Space_Atlas/tasks/DataSignature.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <zip.h>

#include <memory>
#include <vector>

namespace {

using PackCommon = DataChangeCommon;

// AES-256-GCM under the password's key; the layout is described in DataChangeCommon.
std::optional<QByteArray> dataCompressorSeal(const QByteArray& plain, const QString& password)
{
    // Both are drawn anew for each call, since GCM breaks down when a nonce is used twice under
    // one key.
    QByteArray salt(PackCommon::sealSaltBytes, '\0');
    QByteArray nonce(PackCommon::sealNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), int(salt.size())) != 1
        || RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), int(nonce.size())) != 1)
        return std::nullopt;
    QByteArray key = PackCommon::sealKey(password, salt);
    if (key.isEmpty())
        return std::nullopt;

    // 1 + 16 + 12 = 29 bytes precede the ciphertext; with the 16-byte tag, sealed data is 45 bytes
    // longer than the plain data.
    const qsizetype headerBytes = 1 + salt.size() + nonce.size();
    QByteArray sealed(headerBytes + plain.size() + PackCommon::sealTagBytes, '\0');
    // Stays valid to the end because `sealed` already has its final size and is not resized.
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    out[0] = PackCommon::sealVersion;
    std::copy(salt.cbegin(), salt.cend(), sealed.begin() + 1);
    std::copy(nonce.cbegin(), nonce.cend(), sealed.begin() + 1 + salt.size());

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    // The order matters: the cipher is chosen first without a key, so that the nonce length can be
    // set before key and nonce are given. The version byte goes in with a null output, which makes
    // it authenticated but not encrypted, and it must precede the data. The tag exists only after
    // the final call. The && chain stops at the first step that fails.
    const bool ok = context
        && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, int(nonce.size()), nullptr) == 1
        && EVP_EncryptInit_ex(context.get(), nullptr, nullptr,
               reinterpret_cast<const unsigned char*>(key.constData()),
               reinterpret_cast<const unsigned char*>(nonce.constData()))
            == 1
        && EVP_EncryptUpdate(context.get(), nullptr, &written, out, 1) == 1
        && EVP_EncryptUpdate(context.get(), out + headerBytes, &written,
               reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()))
            == 1
        && EVP_EncryptFinal_ex(context.get(), out + headerBytes + written, &finalWritten) == 1
        && written + finalWritten == plain.size()
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, PackCommon::sealTagBytes,
               out + headerBytes + plain.size())
            == 1;
    // Wiped before the result is checked, so the key is cleared on both outcomes.
    PackCommon::cleanse(key);
    if (!ok)
        return std::nullopt;
    return sealed;
}

} // namespace

std::optional<QByteArray> DataCompressor::compressData(const QByteArray& data)
{
    if (data.size() > PackCommon::maxPlainBytes)
        return std::nullopt;
    std::optional<QByteArray> innerArchive = zippedData(data);
    if (!innerArchive)
        return std::nullopt;
    std::optional<QByteArray> innerScramble = shakeZipData(*innerArchive);
    PackCommon::cleanse(*innerArchive);
    if (!innerScramble)
        return std::nullopt;
    std::optional<QByteArray> container = encodeData(*innerScramble);
    PackCommon::cleanse(*innerScramble);
    if (!container)
        return std::nullopt;
    // Stored, because the container is mostly ciphertext, which deflate cannot shrink.
    std::optional<QByteArray> outerArchive = zippedData(*container, Method::Stored);
    PackCommon::cleanse(*container);
    if (!outerArchive)
        return std::nullopt;
    std::optional<QByteArray> packed = shakeZipData(*outerArchive);
    PackCommon::cleanse(*outerArchive);
    // An input within the plain limit can still be refused here: 40 MiB of random bytes passes the
    // first check, but hardly compresses and so exceeds the 32 MiB packed limit.
    if (!packed || packed->size() > PackCommon::maxPackedBytes)
        return std::nullopt;
    return packed;
}

std::optional<QByteArray> DataCompressor::compressAndSignData(
    const QByteArray& data, const QByteArray& privateKey)
{
    const std::optional<QByteArray> packed = compressData(data);
    if (!packed)
        return std::nullopt;
    QByteArray signedPacked = DataSignature::signedData(*packed, privateKey);
    // signedData() reports failure as an empty array, which is turned into nothing here.
    if (signedPacked.isEmpty())
        return std::nullopt;
    return signedPacked;
}

std::optional<QByteArray> DataCompressor::zippedData(const QByteArray& data, Method method)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller, so it must be freed here.
        zip_source_free(target);
        return std::nullopt;
    }
    // The archive owns the source from here; keep it alive to read the result after closing.
    zip_source_keep(target);

    bool ok = false;
    // The 0 tells libzip not to free the bytes. It reads them when the archive is closed, so
    // `data` has to stay alive and unchanged until then.
    if (zip_source_t* content = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0)) {
        const zip_int64_t index = zip_file_add(
            archive, PackCommon::innerFileName().toUtf8().constData(), content, ZIP_FL_ENC_UTF_8);
        // A successful add hands `content` to the archive; freeing it is this function's task only
        // when the add failed.
        if (index < 0)
            zip_source_free(content);
        else
            ok = zip_set_file_compression(archive, zip_uint64_t(index),
                     method == Method::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                     method == Method::Stored ? 0 : 9)
                == 0;
    }
    // A failed zip_close() leaves the archive open, so it is discarded on either path. That drops
    // the archive's own reference to the target; the extra one taken by zip_source_keep() is freed
    // separately.
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(target);
        return std::nullopt;
    }

    std::optional<QByteArray> result;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_open(target) == 0) {
        // The size must be known and at most 32 + 64 = 96 MiB before that much memory is
        // allocated.
        if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
            && stat.size <= zip_uint64_t(PackCommon::maxPackedBytes) + PackCommon::maxPlainBytes) {
            QByteArray bytes(qsizetype(stat.size), '\0');
            if (zip_source_read(target, bytes.data(), stat.size) == zip_int64_t(stat.size))
                result = std::move(bytes);
            else
                PackCommon::cleanse(bytes);
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    if (!result)
        return std::nullopt;
    // libzip chooses times, versions and extra fields itself; the rewrite replaces them with the
    // fixed layout.
    std::optional<QByteArray> normalized = PackCommon::normalizedArchive(*result);
    PackCommon::cleanse(*result);
    return normalized;
}

std::optional<QByteArray> DataCompressor::shakeZipData(const QByteArray& archive)
{
    const QByteArray signature = PackCommon::zipSignature();
    // An archive consisting of the signature alone is refused too, so at least one byte is left to
    // scramble.
    if (archive.size() <= signature.size() || !archive.startsWith(signature))
        return std::nullopt;
    const qsizetype length = archive.size() - signature.size();
    const auto* body = reinterpret_cast<const unsigned char*>(archive.constData()) + signature.size();

    std::vector<QByteArray> streams(PackCommon::scrambleStreams);
    // No stream gets more than length / 5 + 1 bytes, so the appends below need no reallocation.
    for (QByteArray& stream : streams)
        stream.reserve(length / PackCommon::scrambleStreams + 1);
    // With 12 bytes, streams 0 and 1 get three each and the others two; positions 1, 4, 7 and 10
    // are bit-reversed. After the reordering below, the output holds positions 8 3, 0 5 10, 4 9,
    // 11 6 1, 2 7.
    for (qsizetype position = 0; position < length; ++position) {
        const unsigned char byte = body[position];
        streams[position % PackCommon::scrambleStreams].append(
            char(PackCommon::scrambleReversesBits(position) ? PackCommon::reverseChar(byte) : byte));
    }
    QByteArray result;
    result.reserve(length);
    for (const int stream : PackCommon::scrambleOrder) {
        if (PackCommon::scrambleReversesStream(stream))
            PackCommon::revertData(streams[stream]);
        result.append(streams[stream]);
    }
    for (QByteArray& stream : streams)
        PackCommon::cleanse(stream);
    return result;
}

std::optional<QByteArray> DataCompressor::encodeData(const QByteArray& data)
{
    // 32 digits serve twice: as text they are the password for sealing, and decoded they are the
    // 16 bytes stored in the container. Turning those bytes back into upper-case digits gives the
    // same password; lower-case digits would derive another key.
    QString password = PackCommon::randomHexStringWithLength(2 * PackCommon::keyBytes);
    QByteArray key = PackCommon::dataFromHexString(password);
    std::optional<QByteArray> sealed = dataCompressorSeal(data, password);
    PackCommon::cleanse(password);
    if (!sealed || key.size() != PackCommon::keyBytes) {
        PackCommon::cleanse(key);
        if (sealed)
            PackCommon::cleanse(*sealed);
        return std::nullopt;
    }

    QByteArray container;
    container.reserve(sealed->size() + key.size());
    // Sealing adds 45 bytes, so this branch is taken for data of up to 18 bytes.
    if (sealed->size() < PackCommon::keyContainerThreshold) {
        container.append(key);
        container.append(*sealed);
    } else {
        // The runs add up to 50, less than the threshold of 64, so each range lies inside the
        // sealed data and the answers of appendToData() need no check. The container starts with
        // sealed bytes 0 to 2, key byte 0, sealed byte 3, key byte 1. For 64 sealed bytes, 14
        // follow the last key byte and the container has 80.
        qsizetype taken = 0;
        for (int i = 0; i < PackCommon::keyBytes; ++i) {
            PackCommon::appendToData(container, taken, PackCommon::keyRuns[i], *sealed);
            taken += PackCommon::keyRuns[i];
            container.append(key.at(i));
        }
        PackCommon::appendToData(container, taken, sealed->size() - taken, *sealed);
    }
    PackCommon::cleanse(key);
    PackCommon::cleanse(*sealed);
    return container;
}
