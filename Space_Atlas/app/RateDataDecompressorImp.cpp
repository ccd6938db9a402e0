#include "Space_Atlas/app/RateDataDecompressorImp.h"

#include "Space_Atlas/tasks/DataDecompressor.h"

RateDataDecompressorImp::RateDataDecompressorImp(QByteArray publicKey)
    : m_publicKey(std::move(publicKey))
{
}

std::optional<QByteArray> RateDataDecompressorImp::decompress(const QByteArray& data) const
{
    if (m_publicKey.isEmpty())
        return DataDecompressor::decompressSignedData(data);
    return DataDecompressor::decompressSignedData(data, m_publicKey);
}
