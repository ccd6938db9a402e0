/*
 * Classifies a file by its bytes and gives back a bounded picture, a bounded piece of text, or
 * kind none when the file cannot be opened, recognised or decoded.
 */
#include "Space_Atlas/browser/PreviewContentReader.h"

#include "Space_Atlas/browser/BoundedImageReader.h"
#include "platform/LocalPath.h"

#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStringDecoder>

namespace {

bool isText(const QMimeType& type)
{
    return type.inherits(QStringLiteral("text/plain"));
}

} // namespace

PreviewContent PreviewContentReader::read(const QByteArray& path)
{
    PreviewContent content;
    QFile file;
    if (!LocalPath::openFileForReading(file, path))
        return content;
    // Content first: a misnamed picture is still a picture, a .txt of binary bytes is not text.
    const QMimeType type
        = QMimeDatabase().mimeTypeForFileNameAndData(LocalPath::displayText(LocalPath::fileName(path)), &file);
    file.seek(0);
    if (!QImageReader::imageFormat(&file).isEmpty()) {
        file.seek(0);
        content.image = BoundedImageReader::read(file, maxImagePixels);
        // A recognised format that fails to decode leaves the kind at none; the bytes are not
        // tried as text.
        if (!content.image.isNull())
            content.kind = PreviewContent::Kind::image;
        return content;
    }
    if (!isText(type))
        return content;
    file.seek(0);
    const QByteArray bytes = file.read(maxTextBytes);
    // A cut at 16384 bytes can split a character; the decoder keeps the unfinished bytes in its
    // state instead of emitting a replacement character.
    QStringDecoder decoder(QStringDecoder::Utf8);
    content.text = decoder.decode(bytes);
    content.textCut = file.size() > bytes.size();
    content.kind = PreviewContent::Kind::text;
    return content;
}
