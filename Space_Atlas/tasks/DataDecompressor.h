#pragma once

#include <QByteArray>

#include <optional>

// Reads packed data (the format is described in DataChangeCommon). Every operation yields
// nothing on failure, whatever the step that failed; buffers that held an intermediate are
// zeroed as soon as the next step has consumed them.
class DataDecompressor {
public:
    // Unpacks data the application ships with itself.
    static std::optional<QByteArray> decompressData(const QByteArray& packed);
    // Unpacks downloaded data: packed data followed by its signature, checked against
    // `publicKey` (by default the one built into the application) before anything is unpacked.
    static std::optional<QByteArray> decompressSignedData(
        const QByteArray& signedPacked, const QByteArray& publicKey);
    static std::optional<QByteArray> decompressSignedData(const QByteArray& signedPacked);

    // The content of the archive's entry "_"; nothing unless the archive holds exactly that one
    // entry, unencrypted, of at most `maxEntryBytes` bytes, and it reads back intact.
    static std::optional<QByteArray> unzippedData(const QByteArray& archive, qsizetype maxEntryBytes);
    // The archive the scrambled bytes were made from, signature in front: four bytes longer.
    static std::optional<QByteArray> unshakeZipData(const QByteArray& scrambled);
    // The data sealed in a key container; nothing for a container of fewer than 16 bytes, a
    // wrong version, any changed byte, or empty plain data.
    static std::optional<QByteArray> decodeData(const QByteArray& container);
    // A new array with `length` bytes of `data` from `start`; nothing when the range does not
    // lie inside the data.
    static std::optional<QByteArray> dataFromData(const QByteArray& data, qsizetype start, qsizetype length);
};
