/*
 * Paints one list row in units of the 150-point design width: a ticked box, the application's icon
 * and its title, placed left to right with each position derived from the part before. The config
 * is read at paint time, so a changed config shows at the next repaint.
 */
#include "VLCommonCocoaControls/GAThirdStep.h"

#include "VLCommonCocoaControls/GAStyles.h"

#include <QFontMetricsF>
#include <QPainter>

GAThirdStep::GAThirdStep(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GAThirdStep::paintEvent(QPaintEvent*)
{
    const qreal k = width() / designWidth;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), GAStyles::appsPanelBackgroundColor());
    const QRectF row(0, height() / 2.0 - 16 * k, width(), 32 * k);
    painter.fillRect(row, GAStyles::thirdStepBackgroundColor());

    // The ticked checkbox.
    const QRectF box(14 * k, row.center().y() - 7 * k, 14 * k, 14 * k);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GAStyles::selectedSectionColor());
    painter.drawRoundedRect(box, 3 * k, 3 * k);
    QPen tick(Qt::white, 2 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(tick);
    painter.drawPolyline(QPolygonF(
        { QPointF(box.left() + 3.5 * k, box.center().y()), QPointF(box.left() + 6 * k, box.bottom() - 4 * k),
            QPointF(box.right() - 3.5 * k, box.top() + 4 * k) }));

    // The icon with its soft shadow below it.
    const QRectF icon(box.right() + 8 * k, row.center().y() - 11 * k, 22 * k, 22 * k);
    // Without an icon only its picture and shadow are left out; the title keeps its place.
    if (m_config.iconImage) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.1f));
        painter.drawEllipse(icon.translated(0, 1 * k).adjusted(1 * k, 1 * k, -1 * k, -1 * k));
        m_config.iconImage->draw(painter, icon);
    }

    QFont font = GAStyles::systemFont(12 * k, this);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.15);
    painter.setFont(font);
    painter.setPen(GAStyles::thirdStepTitleColor());
    // At k = 1 the box ends at 28 and the icon at 58, so the title starts at 64 and has 150 - 64 =
    // 86 left.
    const QRectF title(icon.right() + 6 * k, row.top(), width() - icon.right() - 6 * k, row.height());
    // Measured with the font that draws it, letter spacing included, so the shortened title fits.
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(font).elidedText(m_config.title, Qt::ElideRight, title.width()));
}
