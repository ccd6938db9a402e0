#pragma once

#include <QImage>
#include <QSize>
#include <QUrl>

// The picture of a file for the preview: the desktop's cached thumbnail when one is valid,
// else the file itself decoded within bounds when it is an image; the application's
// "icon_no_file" image when the file is gone; null when nothing could be made. Reads the
// disk, so it runs on the preview loader's threads.
namespace PreviewThumbnails {

inline constexpr double scaleFactor = 2.0;

// `points` at scaleFactor pixels per point.
QImage imageWithPreviewOfFileAtUrl(const QUrl& url, const QSizeF& points);
QImage noFileImage(const QSize& pixels);

} // namespace PreviewThumbnails
