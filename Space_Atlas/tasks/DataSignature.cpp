/*
 * Signs and verifies packed data with Ed25519 through OpenSSL's EVP interface. Signing and
 * verifying build their message with the same helper, so both sides agree on every byte. Raw keys
 * become EVP keys anew for each call, held by smart pointers that free them on every return.
 * Failure shows as an empty array.
 */
#include "Space_Atlas/tasks/DataSignature.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

using DataSignatureKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DataSignatureContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// What is signed: a fixed label, so that a signature of ours over other data never verifies here.
QByteArray dataSignatureMessage(const char* packed, qsizetype size)
{
    // The count must follow the label: 25 characters and the zero byte make 26. Changing the label
    // invalidates all signatures made with it.
    QByteArray message("space-atlas packed data 1", 26); // with its closing zero byte
    message.append(packed, size);
    return message;
}

// Yields a null holder for a key of the wrong length or one OpenSSL refuses; callers must test it
// before use.
DataSignatureKey dataSignatureKey(const QByteArray& raw, bool isPrivate)
{
    if (raw.size() != DataSignature::keyBytes)
        return { nullptr, &EVP_PKEY_free };
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw.constData());
    return { isPrivate ? EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes, size_t(raw.size()))
                       : EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes, size_t(raw.size())),
        &EVP_PKEY_free };
}

} // namespace

QByteArray DataSignature::shippedPublicKey()
{
    return QByteArray::fromHex(SPACE_ATLAS_DATA_PUBLIC_KEY);
}

QByteArray DataSignature::signedData(const QByteArray& packed, const QByteArray& privateKey)
{
    const DataSignatureKey key = dataSignatureKey(privateKey, true);
    const DataSignatureContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing, which is also why the message is
    // signed in one call.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return {};
    const QByteArray message = dataSignatureMessage(packed.constData(), packed.size());
    QByteArray signature(signatureBytes, '\0');
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    size_t length = size_t(signature.size());
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
            reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()))
            != 1
        || length != size_t(signatureBytes))
        return {};
    return packed + signature;
}

QByteArray DataSignature::verifiedData(const QByteArray& signedPacked, const QByteArray& publicKey)
{
    // A signature with no data before it is refused as well, so an empty result always means
    // failure: 64 bytes fail here, 65 leave one byte to verify.
    if (signedPacked.size() <= signatureBytes)
        return {};
    const DataSignatureKey key = dataSignatureKey(publicKey, false);
    const DataSignatureContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return {};
    const qsizetype packedSize = signedPacked.size() - signatureBytes;
    const QByteArray message = dataSignatureMessage(signedPacked.constData(), packedSize);
    // Only 1 means a match; a mismatch and an internal error are both refused.
    if (EVP_DigestVerify(context.get(),
            reinterpret_cast<const unsigned char*>(signedPacked.constData()) + packedSize,
            size_t(signatureBytes), reinterpret_cast<const unsigned char*>(message.constData()),
            size_t(message.size()))
        != 1)
        return {};
    return signedPacked.left(packedSize);
}

QByteArray DataSignature::publicKeyOf(const QByteArray& privateKey)
{
    const DataSignatureKey key = dataSignatureKey(privateKey, true);
    if (!key)
        return {};
    QByteArray publicKey(keyBytes, '\0');
    size_t length = size_t(publicKey.size());
    if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(publicKey.data()), &length)
            != 1
        || length != size_t(keyBytes))
        return {};
    return publicKey;
}

QByteArray DataSignature::newPrivateKey()
{
    // Any 32 random bytes form a valid Ed25519 private key, so nothing more needs checking.
    QByteArray key(keyBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), int(key.size())) != 1)
        return {};
    return key;
}
