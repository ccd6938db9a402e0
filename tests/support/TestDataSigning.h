#pragma once

// Signed packed data for tests of any folder whose test binary links space_atlas_tasks: a fixed
// test key pair stands in for the maker's, so tests make downloads that verify against
// testSigningPublicKey() and fail against the key built into the application.
#include "Space_Atlas/tasks/DataCompressor.h"
#include "Space_Atlas/tasks/DataSignature.h"

#include <QByteArray>

namespace testsupport {

inline QByteArray testSigningPrivateKey()
{
    return QByteArray::fromHex("dbddc7213f92474bc9f7b2f294043a34db90e97c5efd2228f444171a5a83e5c2");
}

inline QByteArray testSigningPublicKey()
{
    return DataSignature::publicKeyOf(testSigningPrivateKey());
}

// `plain` packed and signed with the test key; empty if packing failed.
inline QByteArray signedPackedForTests(const QByteArray& plain)
{
    return DataCompressor::compressAndSignData(plain, testSigningPrivateKey()).value_or(QByteArray());
}

} // namespace testsupport
