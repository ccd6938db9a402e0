#pragma once

#include "VelmoraRate/RateDataDecompressor.h"

// Decodes the show rule with the application's data codec: signed packed data, checked before
// unpacking against the given public key, or by default against the application's own key
// (a downloaded rule) and then the key of the rule the application ships (resources/rate).
class RateDataDecompressorImp : public RateDataDecompressor {
public:
    explicit RateDataDecompressorImp(QByteArray publicKey = QByteArray());
    std::optional<QByteArray> decompress(const QByteArray& data) const override;

    // The key the shipped rule is signed with. Its private key was not kept: a changed rule
    // is signed with a new key (data-pack keygen, data-pack pack --sign) that replaces this one.
    static QByteArray ownRulePublicKey();

private:
    QByteArray m_publicKey;
};
