#pragma once

#include <QByteArray>

#include <optional>

// Makes packed data (the format is described in DataChangeCommon). The application never packs:
// the data-pack tool does, for the data the application ships or downloads. Every operation
// yields nothing on failure.
class DataCompressor {
public:
    static std::optional<QByteArray> compressData(const QByteArray& data);
    // Packs and signs: the packed data followed by its signature (DataSignature), the form
    // downloaded data takes. `privateKey` is a 32-byte Ed25519 private key.
    static std::optional<QByteArray> compressAndSignData(
        const QByteArray& data, const QByteArray& privateKey);

    enum class Method { Deflated, Stored };
    // A zip archive, made in memory, holding `data` as its one entry "_". The outer archive
    // stores its entry: sealed bytes do not compress, and a deflate stream's last byte has
    // padding bits no check would see.
    static std::optional<QByteArray> zippedData(const QByteArray& data, Method method = Method::Deflated);
    // The archive without its leading signature, scrambled: four bytes shorter. Nothing when the
    // archive does not begin with the signature or has nothing after it.
    static std::optional<QByteArray> shakeZipData(const QByteArray& archive);
    // The key container of `data` sealed under a fresh random password.
    static std::optional<QByteArray> encodeData(const QByteArray& data);
};
