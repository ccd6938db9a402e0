#pragma once

#include <QByteArray>

// Ed25519 signatures of downloaded packed data. The key inside packed data only shows that the
// data is intact; the signature shows it was made by us. A signed form is the packed data
// followed by the 64-byte signature of "space-atlas packed data 1", a zero byte and the
// packed data.
class DataSignature {
public:
    static constexpr int signatureBytes = 64;
    static constexpr int keyBytes = 32;

    // The public key built into the application (the build setting SPACE_ATLAS_DATA_PUBLIC_KEY).
    static QByteArray shippedPublicKey();

    // The packed data followed by its signature; empty when the key is not a 32-byte private key.
    static QByteArray signedData(const QByteArray& packed, const QByteArray& privateKey);
    // The packed data of a signed form whose signature `publicKey` verifies; empty otherwise.
    static QByteArray verifiedData(const QByteArray& signedPacked, const QByteArray& publicKey);

    // The public key of a 32-byte private key; empty for a malformed key.
    static QByteArray publicKeyOf(const QByteArray& privateKey);
    // A new random private key.
    static QByteArray newPrivateKey();
};
