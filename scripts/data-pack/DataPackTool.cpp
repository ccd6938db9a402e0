// data-pack: makes and reads the packed data the application ships or downloads.
//
//   data-pack pack INPUT OUTPUT [--sign KEYFILE]   packs INPUT; with a key, signs it for download
//   data-pack unpack INPUT OUTPUT [--verify HEX]   unpacks; with a public key, checks the signature
//   data-pack unpack INPUT OUTPUT --shipped         checks against the key built into the application
//   data-pack keygen KEYFILE                        writes a new private key, prints its public key
//
// A key file holds a 32-byte Ed25519 private key as 64 hexadecimal digits. Outputs are created
// new: an existing file is never replaced.
#include "Space_Atlas/tasks/DataChangeCommon.h"
#include "Space_Atlas/tasks/DataCompressor.h"
#include "Space_Atlas/tasks/DataDecompressor.h"
#include "Space_Atlas/tasks/DataSignature.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

int dataPackUsage()
{
    std::fputs("usage: data-pack pack INPUT OUTPUT [--sign KEYFILE]\n"
               "       data-pack unpack INPUT OUTPUT [--verify PUBLICKEYHEX | --shipped]\n"
               "       data-pack keygen KEYFILE\n",
        stderr);
    return 2;
}

int dataPackFail(const QString& message)
{
    std::fprintf(stderr, "data-pack: %s\n", qPrintable(message));
    return 1;
}

// At most `cap` bytes: an endless input (a device, a pipe) stops there instead of filling
// the memory. `tooLarge` tells the cap was met.
std::optional<QByteArray> dataPackRead(const QString& path, qsizetype cap, bool& tooLarge)
{
    tooLarge = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.read(cap + 1);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (data.size() > cap) {
        tooLarge = true;
        return std::nullopt;
    }
    return data;
}

bool dataPackWriteNew(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return false;
    }
    return true;
}

std::optional<QByteArray> dataPackKey(const QString& path)
{
    // A key file holds 64 digits and a line end.
    bool tooLarge = false;
    std::optional<QByteArray> text = dataPackRead(path, 1024, tooLarge);
    if (!text)
        return std::nullopt;
    QByteArray key = QByteArray::fromHex(text->trimmed());
    DataChangeCommon::cleanse(*text);
    if (key.size() != DataSignature::keyBytes)
        return std::nullopt;
    return key;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.isEmpty())
        return dataPackUsage();
    const QString command = arguments.takeFirst();

    if (command == QLatin1String("keygen") && arguments.size() == 1) {
        QByteArray key = DataSignature::newPrivateKey();
        const QByteArray publicKey = DataSignature::publicKeyOf(key);
        QByteArray text = key.toHex() + '\n';
        DataChangeCommon::cleanse(key);
        const bool written = !publicKey.isEmpty()
            && dataPackWriteNew(arguments[0], text, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        DataChangeCommon::cleanse(text);
        if (!written)
            return dataPackFail(QStringLiteral("cannot create the key file %1").arg(arguments[0]));
        std::printf("%s\n", publicKey.toHex().constData());
        return 0;
    }

    if (command != QLatin1String("pack") && command != QLatin1String("unpack"))
        return dataPackUsage();
    if (arguments.size() != 2 && arguments.size() != 3 && arguments.size() != 4)
        return dataPackUsage();
    const QString input = arguments[0];
    const QString output = arguments[1];
    const QStringList options = arguments.mid(2);

    const qsizetype cap
        = command == QLatin1String("pack") ? DataChangeCommon::maxPlainBytes : DataChangeCommon::maxPackedBytes;
    bool tooLarge = false;
    const std::optional<QByteArray> data = dataPackRead(input, cap, tooLarge);
    if (tooLarge)
        return dataPackFail(QStringLiteral("%1 is larger than %2 bytes").arg(input).arg(cap));
    if (!data)
        return dataPackFail(QStringLiteral("cannot read %1").arg(input));

    std::optional<QByteArray> result;
    if (command == QLatin1String("pack")) {
        if (options.isEmpty()) {
            result = DataCompressor::compressData(*data);
        } else if (options.size() == 2 && options[0] == QLatin1String("--sign")) {
            std::optional<QByteArray> key = dataPackKey(options[1]);
            if (!key)
                return dataPackFail(QStringLiteral("%1 holds no private key").arg(options[1]));
            result = DataCompressor::compressAndSignData(*data, *key);
            DataChangeCommon::cleanse(*key);
        } else {
            return dataPackUsage();
        }
        if (!result)
            return dataPackFail(QStringLiteral("packing failed"));
    } else {
        if (options.isEmpty()) {
            result = DataDecompressor::decompressData(*data);
        } else if (options.size() == 1 && options[0] == QLatin1String("--shipped")) {
            result = DataDecompressor::decompressSignedData(*data);
        } else if (options.size() == 2 && options[0] == QLatin1String("--verify")) {
            const QByteArray publicKey = QByteArray::fromHex(options[1].toLatin1());
            if (publicKey.size() != DataSignature::keyBytes)
                return dataPackFail(QStringLiteral("the public key must be 64 hexadecimal digits"));
            result = DataDecompressor::decompressSignedData(*data, publicKey);
        } else {
            return dataPackUsage();
        }
        if (!result)
            return dataPackFail(
                QStringLiteral("%1 is not packed data%2")
                    .arg(input, options.isEmpty() ? QString() : QStringLiteral(" with a valid signature")));
    }
    if (!dataPackWriteNew(output, *result, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return dataPackFail(
            QStringLiteral("cannot create %1 (an existing file is never replaced)").arg(output));
    return 0;
}
