#pragma once

#include "VelmoraRate/RateDataDecompressor.h"

// Decodes the downloaded show rule with the application's data codec: signed packed data,
// checked against the given public key (the application's own when none) before unpacking.
class RateDataDecompressorImp : public RateDataDecompressor {
public:
    explicit RateDataDecompressorImp(QByteArray publicKey = QByteArray());
    std::optional<QByteArray> decompress(const QByteArray& data) const override;

private:
    QByteArray m_publicKey;
};
