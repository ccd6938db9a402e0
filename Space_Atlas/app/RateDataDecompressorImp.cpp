/*
 * Unpacks signed data by choosing which key to check it against, and answers none when no tried
 * key fits.
 */
#include "Space_Atlas/app/RateDataDecompressorImp.h"

#include "Space_Atlas/tasks/DataDecompressor.h"

QByteArray RateDataDecompressorImp::ownRulePublicKey()
{
    return QByteArray::fromHex("2e9968cdc724bfedf7c7596c661ec497cc389765b012909f6a5c9119cb15f224");
}

RateDataDecompressorImp::RateDataDecompressorImp(QByteArray publicKey)
    : m_publicKey(std::move(publicKey))
{
}

std::optional<QByteArray> RateDataDecompressorImp::decompress(const QByteArray& data) const
{
    // A given key is the only one tried: a failure under it is final.
    if (!m_publicKey.isEmpty())
        return DataDecompressor::decompressSignedData(data, m_publicKey);
    if (std::optional<QByteArray> downloaded = DataDecompressor::decompressSignedData(data))
        return downloaded;
    // Reached only when the codec's default key has given no result.
    return DataDecompressor::decompressSignedData(data, ownRulePublicKey());
}
