/*
 * Paints three arrow heads over a caption and can make the arrows bob. One number, m_nudge, links
 * the parts: while animated, a looping animation writes it and asks for a repaint, and paintEvent
 * subtracts it from the arrows' height. Turning the animation off puts the number back to zero, so
 * the arrows rest in place. The widget lets mouse events through to whatever lies beneath.
 */
#include "Space_Atlas/app/ArrowHintView.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

ArrowHintView::ArrowHintView(QWidget* parent)
    : QWidget(parent)
    , m_description(VolumeContentContainerLocalizable::selectItemToReview())
{
    setFixedHeight(hintHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ArrowHintView::~ArrowHintView()
{
    if (m_animation)
        m_animation->stop();
}

void ArrowHintView::setAnimated(bool animated)
{
    if (m_animated == animated)
        return;
    m_animated = animated;
    if (!animated) {
        if (m_animation)
            m_animation->stop();
        m_nudge = 0.0;
        update();
        return;
    }
    // Each start makes a new animation, because DeleteWhenStopped destroys it after stop(); the
    // QPointer then clears itself.
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(nudgeMilliseconds);
    animation->setKeyValueAt(0.0, 0.0);
    animation->setKeyValueAt(0.5, 4.0);
    animation->setKeyValueAt(1.0, 0.0);
    // The easing runs over the whole loop: at 225 of 900 ms the progress is 0.125, which lifts the
    // arrows by 1.
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setLoopCount(-1);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_nudge = value.toDouble();
        update();
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ArrowHintView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = FigmaColor(FigmaColor::text_caption2__78percents_).color();
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double centre = width() / 2.0;
    // At rest the tips are at y 7.5, at full lift at 3.5.
    const double top = 6.0 - m_nudge;
    for (int index = -1; index <= 1; ++index) {
        const double x = centre + index * 14.0;
        QPainterPath arrow;
        arrow.moveTo(x - 4.5, top + 6.0);
        arrow.lineTo(x, top + 1.5);
        arrow.lineTo(x + 4.5, top + 6.0);
        painter.drawPath(arrow);
    }
    painter.setFont(FigmaTextStyle(FigmaTextStyle::style22).data().font());
    painter.drawText(
        QRectF(0, 16, width(), height() - 16), Qt::AlignHCenter | Qt::AlignVCenter, m_description);
}
