/*
 * Lays two buttons side by side, paints the frame around them and moves the marker between them. A
 * press brightens its button at once and starts a slide; when the slide ends, the finished handler
 * makes that button the active one and tells the owner. Selection from code goes through
 * updateMarker directly and reports before returning. m_selectionLeading holds the marker's
 * present left edge, and selectedSegment answers from m_activeSegment.
 */
#include "Space_Atlas/browser/SegmentController.h"

#include "Space_Atlas/browser/SegmentButton.h"
#include "Space_Atlas/browser/SelectedSegmentView.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

SegmentController::SegmentController(QWidget* parent)
    : QWidget(parent)
    , m_outlineButton(
          new SegmentButton(NoScannedVolumeViewControllerLocalizable::foldersOutlineSegmentTitle(), this))
    , m_biggestButton(
          new SegmentButton(NoScannedVolumeViewControllerLocalizable::biggestSegmentTitle(), this))
    , m_marker(new SelectedSegmentView(this))
    , m_activeSegment(m_outlineButton)
{
    // The marker is created after the buttons and would cover their titles; lowering it paints it
    // beneath them.
    m_marker->lower();
    connect(m_outlineButton, &QAbstractButton::clicked, this, [this] { onSegmentPressed(m_outlineButton); });
    connect(m_biggestButton, &QAbstractButton::clicked, this, [this] { onSegmentPressed(m_biggestButton); });
    setFixedHeight(28);
    // Needs the fixed height set just before, since it reads height(): the marker becomes 28 - 2 *
    // 2 = 24 high.
    layoutButtons();
    updateMarker(nullptr);
}

SegmentController::~SegmentController() = default;

QSize SegmentController::sizeHint() const
{
    return QSize(m_outlineButton->sizeHint().width() + m_biggestButton->sizeHint().width(), 28);
}

void SegmentController::layoutButtons()
{
    const int left = m_outlineButton->sizeHint().width();
    const int right = m_biggestButton->sizeHint().width();
    m_outlineButton->setGeometry(0, 0, left, height());
    m_biggestButton->setGeometry(left, 0, right, height());
    m_marker->setGeometry(m_selectionLeading, markerInset, m_activeSegment->width() - 2 * markerInset,
        height() - 2 * markerInset);
}

void SegmentController::resizeEvent(QResizeEvent*)
{
    layoutButtons();
    updateMarker(nullptr);
}

void SegmentController::setSelectionLeading(int leading)
{
    m_selectionLeading = leading;
    m_marker->move(leading, markerInset);
}

void SegmentController::updateMarker(SegmentButton* previous)
{
    // Clears before it sets, so a press on the segment already active, where both are the same
    // button, leaves it selected.
    if (previous)
        previous->setIsSelected(false);
    m_activeSegment->setIsSelected(true);
    if (m_animation)
        m_animation->stop();
    m_marker->resize(m_activeSegment->width() - 2 * markerInset, height() - 2 * markerInset);
    setSelectionLeading(m_activeSegment->x() + markerInset);
}

int SegmentController::selectedSegment() const
{
    return m_activeSegment == m_biggestButton ? 1 : 0;
}

void SegmentController::setSelectedSegment(int index)
{
    if (index == selectedSegment())
        return;
    SegmentButton* previous = m_activeSegment;
    m_activeSegment = index != 0 ? m_biggestButton : m_outlineButton;
    updateMarker(previous);
    if (m_onSegmentSelected)
        m_onSegmentSelected(index);
}

void SegmentController::onSegmentPressed(SegmentButton* pressed)
{
    if (!pressed)
        return;
    m_activeSegment->setIsSelected(false);
    pressed->setIsSelected(true);
    // Stopping a slide midway does not emit finished, so its handler neither selects nor reports.
    if (m_animation)
        m_animation->stop();
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(animationMilliseconds);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    // Starts where the marker is now, so a press during a slide goes on from there without a jump.
    animation->setStartValue(m_selectionLeading);
    animation->setEndValue(pressed->x() + markerInset);
    connect(animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { setSelectionLeading(value.toInt()); });
    const QPointer<SegmentButton> button = pressed;
    connect(animation, &QVariantAnimation::finished, this, [this, button] {
        if (!button)
            return;
        SegmentButton* previous = m_activeSegment;
        m_activeSegment = button;
        updateMarker(previous);
        if (m_onSegmentSelected)
            m_onSegmentSelected(button == m_outlineButton ? 0 : 1);
    });
    m_animation = animation;
    // The animation deletes itself once stopped; the QPointer in m_animation then turns null, so
    // the checks before stop() do not meet a dangling pointer.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SegmentController::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // The quarter-pixel inset keeps the 0.5 wide stroke, centred on the path, inside the widget.
    frame.addRoundedRect(
        QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), frameCornerRadius, frameCornerRadius);
    painter.setPen(QPen(FigmaColor(FigmaColor::other_stroke1).color(), 0.5));
    painter.drawPath(frame);
}
