/*
 * Shows an icon or thumbnail of one item and paints it turned about the view's centre. setItem
 * records the item first and then asks for its picture; loader answers go through the main
 * thread's event queue and are accepted only while that item is still current. A change of picture
 * or angle schedules a repaint.
 */
#include "Space_Atlas/browser/PreviewImageView.h"

#include "Space_Atlas/browser/PreviewIcons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>

PreviewImageView::PreviewImageView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PreviewImageView::setAngle(double degrees)
{
    m_angle = degrees;
    update();
}

QRectF PreviewImageView::pictureRect() const
{
    // A view of 200 by 100 gives min(160, 80) = 80, so the square runs from (60, 10) to (140, 90).
    const double side = std::min(0.8 * width(), 0.8 * height());
    QRectF square(0, 0, side, side);
    square.moveCenter(QRectF(rect()).center());
    return square;
}

void PreviewImageView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void PreviewImageView::setItem(const ItemPtr& item, PreviewLoader& loader)
{
    if (item && m_item.lock() == item)
        return;
    // Set before the request, since answers are compared with it. A null item clears it but leaves
    // the last picture in place.
    m_item = item;
    if (!item)
        return;
    const QUrl url = item->previewItemURL();
    switch (item->previewType()) {
    case PreviewType::typeIcon:
        setImage(PreviewIcons::toImage(PreviewIcons::iconForFileType(QFileInfo(url.path()).suffix())));
        return;
    case PreviewType::fileIcon:
        setImage(PreviewIcons::toImage(PreviewIcons::iconForFile(url.toLocalFile())));
        return;
    case PreviewType::thumbnail:
        break;
    }
    QPointer<PreviewImageView> guard(this);
    loader.loadImage(item, [guard](const QImage& image, const PreviewLoader::ItemPtr& answered) {
        // Answers come from the loader's threads too; views are touched on the main thread only.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, image, answered] {
                // A null image means no thumbnail could be made, so the icon shown already stays.
                if (guard && !image.isNull() && guard->m_item.lock() == answered)
                    guard->setImage(image);
            },
            Qt::QueuedConnection);
    });
}

void PreviewImageView::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = pictureRect();
    QSizeF size = m_image.size();
    size.scale(square.size(), Qt::KeepAspectRatio);
    painter.translate(square.center());
    // QPainter turns clockwise for positive angles, hence the sign.
    painter.rotate(-m_angle);
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), m_image);
}
