#include "Space_Atlas/app/RateDataDecompressorImp.h"

#include "Space_Atlas/tasks/DataDecompressor.h"

QByteArray RateDataDecompressorImp::ownRulePublicKey()
{
    return QByteArray::fromHex("1ad79a4809e44a274805bfab117a52f9548ff49a13f5600989f7f6b36dbfb30d");
}

RateDataDecompressorImp::RateDataDecompressorImp(QByteArray publicKey)
    : m_publicKey(std::move(publicKey))
{
}

std::optional<QByteArray> RateDataDecompressorImp::decompress(const QByteArray& data) const
{
    if (!m_publicKey.isEmpty())
        return DataDecompressor::decompressSignedData(data, m_publicKey);
    if (std::optional<QByteArray> downloaded = DataDecompressor::decompressSignedData(data))
        return downloaded;
    return DataDecompressor::decompressSignedData(data, ownRulePublicKey());
}
