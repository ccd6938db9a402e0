#pragma once

#include <QByteArray>

#include <optional>

// Turns the downloaded content's encoded form into its plain bytes; none when it does not decode.
class RateDataDecompressor {
public:
    virtual ~RateDataDecompressor() = default;
    virtual std::optional<QByteArray> decompress(const QByteArray& data) const = 0;
};
