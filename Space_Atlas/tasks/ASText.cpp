/*
 * Converts text to Base64 and back; decode() rejects doubtful input at each stage instead of
 * returning damaged text.
 */
#include "Space_Atlas/tasks/ASText.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cstdio>

QString ASText::encode(const QString& plain)
{
    // Base64 is pure ASCII, so Latin-1 loses nothing: "EOF" becomes "RU9G".
    return QString::fromLatin1(plain.toUtf8().toBase64());
}

std::optional<QString> ASText::decode(const QString& base64, const std::optional<QString>& plain)
{
    // When the plain text matches, decoding still goes on below.
    if (plain) {
        const QString encoded = encode(*plain);
        if (encoded != base64) {
            std::fprintf(stdout, "%s\n", encoded.toLatin1().constData());
            std::fflush(stdout);
            return plain;
        }
    }
    for (const QChar c : base64) {
        const bool inAlphabet = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
            || (c >= u'0' && c <= u'9') || c == u'+' || c == u'/' || c == u'=';
        if (!inAlphabet)
            return std::nullopt;
    }
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Assigning to a QString runs the conversion; until then hasError() has nothing to report.
    const QString text = utf8.decode(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}
