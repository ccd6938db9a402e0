/*
 * Checks that packing data and unpacking it again gives the same bytes, and that unpacking refuses
 * altered or malformed input. compressData zips the data under the entry name _, scrambles the
 * archive, wraps it in a container, zips that and scrambles once more; decompressData goes the
 * other way. The tests cover the whole path and single layers, partly with archives built outside
 * the codec and put in at the inner layer. The last test works on packed data with a signature at
 * its end and tries several keys. A refusal shows as an empty optional.
 */
#include "Space_Atlas/tasks/DataChangeCommon.h"
#include "Space_Atlas/tasks/DataCompressor.h"
#include "Space_Atlas/tasks/DataDecompressor.h"
#include "Space_Atlas/tasks/DataSignature.h"
#include "support/TestDataSigning.h"
#include "support/ZipArchive.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QByteArray someBytes(qsizetype size, quint32 seed = 7)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Packs an inner archive of our choosing through the remaining layers.
QByteArray packedAroundArchive(const QByteArray& innerArchive)
{
    // Each layer takes the result of the one before and is skipped when that is empty, so one
    // refusal carries through to an empty byte array at the end. The outer archive is stored
    // without compression.
    const auto innerScramble = DataCompressor::shakeZipData(innerArchive);
    const auto container = innerScramble ? DataCompressor::encodeData(*innerScramble) : std::nullopt;
    const auto outerArchive
        = container ? DataCompressor::zippedData(*container, DataCompressor::Method::Stored) : std::nullopt;
    const auto packed = outerArchive ? DataCompressor::shakeZipData(*outerArchive) : std::nullopt;
    return packed.value_or(QByteArray());
}

} // namespace

TEST(DataCodec, RoundTripKeepsEveryByte)
{
    for (const qsizetype size : { qsizetype(0), qsizetype(1), qsizetype(5 * 1024 * 1024) }) {
        const QByteArray data = someBytes(size);
        const auto packed = DataCompressor::compressData(data);
        ASSERT_TRUE(packed) << size;
        const auto unpacked = DataDecompressor::decompressData(*packed);
        ASSERT_TRUE(unpacked) << size;
        EXPECT_EQ(*unpacked, data) << size;
    }
}

TEST(DataCodec, EachPackingDiffersAndBothUnpack)
{
    const QByteArray data = someBytes(3000);
    const auto first = DataCompressor::compressData(data);
    const auto second = DataCompressor::compressData(data);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(DataDecompressor::decompressData(*first), data);
    EXPECT_EQ(DataDecompressor::decompressData(*second), data);
}

TEST(DataCodec, AnyFlippedByteYieldsNothing)
{
    const auto packed = DataCompressor::compressData(QByteArray("rate data"));
    ASSERT_TRUE(packed);
    for (qsizetype at = 0; at < packed->size(); ++at) {
        // The masks flip the lowest and the highest bit of the byte. Trying each position also
        // covers archive header fields, which a lenient reader could ignore.
        for (const char mask : { char(0x01), char(0x80) }) {
            QByteArray changed = *packed;
            changed[at] = char(changed[at] ^ mask);
            EXPECT_FALSE(DataDecompressor::decompressData(changed))
                << "byte " << at << " mask " << int(uchar(mask));
        }
    }
}

TEST(DataCodec, MalformedInputYieldsNothing)
{
    const auto packed = DataCompressor::compressData(QByteArray("rate data"));
    ASSERT_TRUE(packed);
    const std::vector<std::pair<const char*, QByteArray>> cases {
        { "empty", QByteArray() },
        { "15 bytes", someBytes(15) },
        { "cut short", packed->left(packed->size() - 1) },
        { "one byte more", *packed + 'x' },
        { "over the input cap", QByteArray(DataChangeCommon::maxPackedBytes + 1, '\0') },
    };
    for (const auto& [name, input] : cases)
        EXPECT_FALSE(DataDecompressor::decompressData(input)) << name;
    // A container has 61 bytes more than its data, so 15 bytes can't be one.
    EXPECT_FALSE(DataDecompressor::decodeData(someBytes(15)));
}

TEST(DataCodec, InnerArchiveMustHoldExactlyTheEntryUnderscoreWithinTheCap)
{
    // Brings an archive into the fixed layout that unpacking expects; one that can't be converted
    // is passed on as it is.
    const auto normal = [](const QByteArray& archive) {
        return DataChangeCommon::normalizedArchive(archive).value_or(archive);
    };
    // The control: an archive made outside the codec unpacks once in the fixed layout.
    const QByteArray plain = normal(testsupport::zipArchiveOf({ { "_", "content" } }));
    EXPECT_EQ(DataDecompressor::decompressData(packedAroundArchive(plain)), QByteArray("content"));
    EXPECT_FALSE(DataDecompressor::decompressData(
        packedAroundArchive(testsupport::zipArchiveOf({ { "_", "content" } }))))
        << "an archive outside the fixed layout";

    // Cases wrapped in normal() are meant to fail for their name or size, not for their layout.
    // The control above shows that the layers around the archive work.
    const std::vector<std::pair<const char*, QByteArray>> cases {
        { "an extra entry", testsupport::zipArchiveOf({ { "_", "content" }, { "x", "more" } }) },
        { "an extra entry first", testsupport::zipArchiveOf({ { "x", "more" }, { "_", "content" } }) },
        { "an entry ../x", testsupport::zipArchiveOf({ { "../x", "content" } }) },
        { "an entry named otherwise", normal(testsupport::zipArchiveOf({ { "x", "content" } })) },
        { "no entry", testsupport::zipArchiveOf({}) },
        { "an entry over the cap",
            normal(testsupport::zipArchiveOf(
                { { "_", QByteArray(DataChangeCommon::maxPlainBytes + 1, '\0') } })) },
    };
    for (const auto& [name, archive] : cases) {
        const QByteArray packed = packedAroundArchive(archive);
        EXPECT_FALSE(DataDecompressor::decompressData(packed)) << name;
    }
    // The cap itself, cheaply: an entry one byte over is refused, one at the cap is read.
    EXPECT_FALSE(DataDecompressor::unzippedData(plain, 6));
    // The entry holds 7 bytes, so a cap of 7 is inclusive and 6 is one too few.
    EXPECT_EQ(DataDecompressor::unzippedData(plain, 7), QByteArray("content"));
}

TEST(DataCodec, KeyContainerRoundTripsOnBothSidesOfItsThreshold)
{
    for (const qsizetype size : { 1, 18, 19, 200 }) {
        const QByteArray data = someBytes(size, quint32(size));
        const auto container = DataCompressor::encodeData(data);
        ASSERT_TRUE(container) << size;
        // The overhead is 61 bytes for every size here: 18 bytes become 79 and 19 become 80,
        // although the two are meant to lie on different sides of the threshold.
        EXPECT_EQ(container->size(), size + 1 + 16 + 12 + 16 + 16) << size;
        EXPECT_EQ(DataDecompressor::decodeData(*container), data) << size;
    }
}

TEST(DataCodec, ScrambleDropsTheSignatureAndGivesTheArchiveBack)
{
    const auto archive = DataCompressor::zippedData(someBytes(1000));
    ASSERT_TRUE(archive);
    ASSERT_TRUE(archive->startsWith("PK\x03\x04"));
    const auto scrambled = DataCompressor::shakeZipData(*archive);
    ASSERT_TRUE(scrambled);
    // The 4 dropped bytes are the signature checked above. It is the same for each archive
    // accepted here, so unshakeZipData can put it back.
    EXPECT_EQ(scrambled->size(), archive->size() - 4);
    EXPECT_EQ(DataDecompressor::unshakeZipData(*scrambled), *archive);
    EXPECT_FALSE(DataCompressor::shakeZipData(QByteArray("PK\x03\x04", 4)));
    EXPECT_FALSE(DataCompressor::shakeZipData(QByteArray("PK\x05\x06rest")));
}

TEST(DataCodec, HexAndBitHelpers)
{
    // The length is given because a zero byte would otherwise end the string.
    EXPECT_EQ(DataChangeCommon::hexStringFromData(QByteArray("\x00\xff", 2)), QStringLiteral("00FF"));
    // Digits of either case are read in pairs: 0a, Ff, and the single 7 left over becomes 07.
    EXPECT_EQ(DataChangeCommon::dataFromHexString(QStringLiteral("0aFf7")), QByteArray("\x0a\xff\x07", 3));
    EXPECT_TRUE(DataChangeCommon::dataFromHexString(QStringLiteral("0g")).isEmpty());
    EXPECT_EQ(DataChangeCommon::reverseChar(0x01), 0x80);
    // The bit order is turned round: 10110000 becomes 00001101.
    EXPECT_EQ(DataChangeCommon::reverseChar(0xB0), 0x0D);
    const QString password = DataChangeCommon::randomHexStringWithLength(32);
    EXPECT_EQ(password.size(), 32);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(password).hasMatch());
    // From offset 2 only one byte of abc is left, so asking for 2 yields nothing. From offset 1
    // the range ends exactly with the data.
    EXPECT_FALSE(DataDecompressor::dataFromData("abc", 2, 2));
    EXPECT_EQ(DataDecompressor::dataFromData("abc", 1, 2), QByteArray("bc"));
}

TEST(DataCodec, DownloadedDataUnpacksOnlyUnderItsSignature)
{
    const QByteArray data = someBytes(500);
    const QByteArray signedPacked = testsupport::signedPackedForTests(data);
    ASSERT_FALSE(signedPacked.isEmpty());
    const QByteArray key = testsupport::testSigningPublicKey();
    EXPECT_EQ(DataDecompressor::decompressSignedData(signedPacked, key), data);

    QByteArray badSignature = signedPacked;
    // The signature is the tail of the signed data, so this changes the signature and leaves the
    // packed bytes alone.
    badSignature[badSignature.size() - 1] = char(badSignature.back() ^ 0x01);
    // Packing again gives other bytes for the same content. The signature covers the packed bytes,
    // so it must not hold for this packing when moved onto it.
    const auto unsignedPacked = DataCompressor::compressData(data);
    ASSERT_TRUE(unsignedPacked);
    const QByteArray otherKey = DataSignature::publicKeyOf(DataSignature::newPrivateKey());
    // A signature moved onto other packed data of the same content.
    const QByteArray moved = *unsignedPacked + signedPacked.right(DataSignature::signatureBytes);

    EXPECT_FALSE(DataDecompressor::decompressSignedData(badSignature, key));
    EXPECT_FALSE(DataDecompressor::decompressSignedData(*unsignedPacked, key));
    EXPECT_FALSE(DataDecompressor::decompressSignedData(moved, key));
    EXPECT_FALSE(DataDecompressor::decompressSignedData(signedPacked, otherKey));
    EXPECT_FALSE(DataDecompressor::decompressSignedData(signedPacked, QByteArray()));
    // The application's own key never accepts data signed with the test key.
    EXPECT_EQ(DataSignature::shippedPublicKey().size(), DataSignature::keyBytes);
    EXPECT_FALSE(DataDecompressor::decompressSignedData(signedPacked));
}
