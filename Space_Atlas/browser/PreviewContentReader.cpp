#include "Space_Atlas/browser/PreviewContentReader.h"

#include "Space_Atlas/browser/BoundedImageReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStringDecoder>

namespace {

bool isText(const QMimeType& type)
{
    return type.inherits(QStringLiteral("text/plain"));
}

} // namespace

PreviewContent PreviewContentReader::read(const QString& path)
{
    PreviewContent content;
    const QFileInfo info(path);
    if (!info.isFile())
        return content;
    // Content first: a misnamed picture is still a picture, a .txt of binary bytes is not text.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchDefault);
    if (!QImageReader::imageFormat(path).isEmpty()) {
        content.image = BoundedImageReader::read(path, maxImagePixels);
        if (!content.image.isNull())
            content.kind = PreviewContent::Kind::image;
        return content;
    }
    if (!isText(type))
        return content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QByteArray bytes = file.read(maxTextBytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    content.text = decoder.decode(bytes);
    content.textCut = info.size() > bytes.size();
    content.kind = PreviewContent::Kind::text;
    return content;
}
