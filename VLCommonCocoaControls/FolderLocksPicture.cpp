/*
 * Paints a rounded panel with one line per folder, or a single sentence when there are none.
 * setRows stores the list and asks for a repaint; rowRect and badgeRect work out each position
 * afresh from the widget's size and the row count. The name's width depends on badgeRect too, so
 * moving the badge also changes where long names are cut. A row's readable flag picks the lock's
 * shape and colour and the shade of the name.
 */
#include "VLCommonCocoaControls/FolderLocksPicture.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int pictureMargin = 14;
constexpr qreal panelRadius = 10;

// Colours of the badges: a warm closed lock, a calm open one.
const QColor lockedColor(0xF0, 0x8A, 0x3C);
const QColor openColor(0x4C, 0xC3, 0x8A);

} // namespace

FolderLocksPicture::FolderLocksPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void FolderLocksPicture::setRows(std::vector<Row> rows)
{
    m_rows = std::move(rows);
    update();
}

// Centres the list vertically but never starts it above the margin. Three rows in a height of 300
// take 132, so row 0 starts at 84 and row 1 at 128; a list too tall for the widget starts at 14
// and runs past the bottom.
QRect FolderLocksPicture::rowRect(int row) const
{
    const int count = std::max(int(m_rows.size()), 1);
    const int listHeight = count * rowHeight;
    const int top = std::max(pictureMargin, (height() - listHeight) / 2);
    return QRect(pictureMargin, top + row * rowHeight, width() - 2 * pictureMargin, rowHeight);
}

QRect FolderLocksPicture::badgeRect(int row) const
{
    const QRect line = rowRect(row);
    // QRect::right() is left + width - 1. In a picture 340 wide the row spans 14 to 325, so the
    // badge starts at 325 - 14 - 24 = 287.
    return QRect(line.right() - 14 - 24, line.center().y() - 12, 24, 24);
}

void FolderLocksPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = FigmaColor(FigmaColor::text_main__100percents_).color();
    QColor panel = FigmaColor(FigmaColor::dark_1__88percents_).color();
    painter.setPen(Qt::NoPen);
    painter.setBrush(panel);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), panelRadius, panelRadius);

    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    if (m_rows.empty()) {
        painter.setPen(FigmaColor(FigmaColor::text_caption2__78percents_).color());
        painter.drawText(rect().adjusted(pictureMargin, 0, -pictureMargin, 0),
            Qt::AlignCenter | Qt::TextWordWrap, tr("None of the protected folders is here."));
        return;
    }
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const QRect line = rowRect(row);
        if (row % 2 == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 14));
            painter.drawRoundedRect(line.adjusted(4, 2, -4, -2), 6, 6);
        }
        paintFolder(painter, QRectF(line.left() + 12, line.center().y() - 11, 28, 22));
        // The pen has to be set after paintFolder, which leaves the painter without one; the name
        // would not be drawn otherwise.
        painter.setPen(m_rows[std::size_t(row)].readable ? text : text.darker(115));
        // The 60 is the indent of 52 plus a gap of 8 before the badge: at a width of 340 the name
        // starts at 66 and may take 287 - 14 - 60 = 213.
        const QRect label(
            line.left() + 52, line.top(), badgeRect(row).left() - line.left() - 60, line.height());
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
            painter.fontMetrics().elidedText(m_rows[std::size_t(row)].name, Qt::ElideMiddle, label.width()));
        paintLock(painter, badgeRect(row), m_rows[std::size_t(row)].readable);
    }
}

void FolderLocksPicture::paintFolder(QPainter& painter, const QRectF& area)
{
    const QColor folder(0x5A, 0xA9, 0xF0);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(area.left(), area.top(), area.width() * 0.45, area.height() * 0.4), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(folder.darker(120));
    painter.drawPath(tab);
    painter.setBrush(folder);
    painter.drawRoundedRect(
        QRectF(area.left(), area.top() + area.height() * 0.2, area.width(), area.height() * 0.8), 3, 3);
}

void FolderLocksPicture::paintLock(QPainter& painter, const QRectF& area, bool open)
{
    const QColor colour = open ? openColor : lockedColor;
    const QRectF body(
        area.left() + 3, area.top() + area.height() * 0.45, area.width() - 6, area.height() * 0.55);
    // The shackle: closed over the body, or swung up and to the side when open.
    const qreal shackleWidth = body.width() * 0.62;
    QRectF shackle(body.center().x() - shackleWidth / 2, area.top() + 1, shackleWidth, body.height() * 1.1);
    // Moves the whole shackle, so its left leg now stands near the middle of the body and its
    // right leg hangs outside.
    if (open)
        shackle.translate(body.width() * 0.32, -2);
    QPen pen(colour, 2.6);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(shackle.left(), body.top());
    arc.lineTo(shackle.left(), shackle.top() + shackleWidth / 2);
    // Qt counts angles counter-clockwise, so a sweep of -180 from 180 goes over the top from the
    // left leg to the right one.
    arc.arcTo(QRectF(shackle.left(), shackle.top(), shackleWidth, shackleWidth), 180, -180);
    // The half circle ends at 0.5 of the shackle's width, so an open right leg is only a quarter
    // of that width long and stops short of the body.
    arc.lineTo(shackle.right(), open ? shackle.top() + shackleWidth * 0.75 : body.top());
    painter.drawPath(arc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(body, 3, 3);
    // The keyhole.
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawEllipse(QPointF(body.center().x(), body.center().y() - 1), 2.2, 2.2);
}
