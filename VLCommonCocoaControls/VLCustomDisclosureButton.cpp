/*
 * Shows an image that turns a quarter when clicked and then gives way to the image of the new
 * state. The angle lives in the animation layer under one key; the layer's needsDisplay signal
 * repaints the inner button, which reads the current angle as it paints. A click raises
 * m_isUserActionPerforming, which blocks further clicks and makes the setters only store their
 * values. When the delegate reports the end of the turn, the flag drops and the stored state is
 * shown.
 */
#include "VLCommonCocoaControls/VLCustomDisclosureButton.h"

#include "VLCocoaPackage/BasicAnimation.h"

#include <QPainter>
#include <QResizeEvent>

#include <numbers>

namespace {
const QString transformKey = QStringLiteral("transform");

// The inner button: the shown image, turned about its centre by the layer's rotation.
class RotatingImageButton : public QAbstractButton {
public:
    RotatingImageButton(VLCustomDisclosureButton& owner, QWidget* parent)
        : QAbstractButton(parent)
        , m_owner(owner)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ImagePtr& image = m_owner.shownImage();
        if (!image)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        // QPainter takes degrees, clockwise when positive: pi / 2 becomes 90.
        painter.rotate(m_owner.rotation() * 180.0 / std::numbers::pi);
        const QSizeF size = image->size();
        // The origin now lies at the button's centre, so half the size is subtracted; the image
        // keeps its own size and is not scaled to the button.
        image->draw(painter, QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
    }

private:
    VLCustomDisclosureButton& m_owner;
};

// Passes the end of a turn to the control through a guarded pointer, so an end that arrives after
// the control is gone does nothing.
class RotationEnd : public AnimationDelegate {
public:
    explicit RotationEnd(VLCustomDisclosureButton* owner)
        : m_owner(owner)
    {
    }
    void animationDidStop(const BasicAnimation&, bool finished) override
    {
        if (m_owner)
            m_owner->animationDidStop(finished);
    }

private:
    QPointer<VLCustomDisclosureButton> m_owner;
};
} // namespace

VLCustomDisclosureButton::VLCustomDisclosureButton(QWidget* parent)
    : QWidget(parent)
    , m_layer(std::make_unique<AnimationLayer>())
{
    m_animationDelegate = std::make_shared<RotationEnd>(this);
    setUpButton();
}

VLCustomDisclosureButton::~VLCustomDisclosureButton()
{
    m_layer->disconnect(this);
}

void VLCustomDisclosureButton::setUpButton()
{
    m_btn = new RotatingImageButton(*this, this);
    m_btn->setGeometry(rect());
    connect(m_btn, &QAbstractButton::clicked, this, &VLCustomDisclosureButton::onBtnPressed);
    connect(m_layer.get(), &AnimationLayer::needsDisplay, m_btn, qOverload<>(&QWidget::update));
    // Gives rotation() a number to read before the first turn.
    m_layer->setValue(transformKey, 0.0);
    if (!m_isUserActionPerforming)
        applyExpandedState(m_isExpanded, false);
}

bool VLCustomDisclosureButton::enabled() const
{
    return m_btn->isEnabled();
}

void VLCustomDisclosureButton::setEnabled(bool enabled)
{
    // QWidget::setEnabled is not virtual: called through a QWidget pointer, it acts on the outer
    // widget instead of reaching this method.
    m_btn->setEnabled(enabled);
}

void VLCustomDisclosureButton::setState(int state)
{
    m_state = state;
    // Clicks and setIsExpanded change m_isExpanded but leave m_state alone, so the two may differ
    // afterwards.
    m_isExpanded = state == 1;
    if (!m_isUserActionPerforming)
        applyExpandedState(m_isExpanded, false);
}

void VLCustomDisclosureButton::setIsExpanded(bool expanded)
{
    m_isExpanded = expanded;
    if (!m_isUserActionPerforming)
        applyExpandedState(m_isExpanded, false);
}

void VLCustomDisclosureButton::setImagesWithColapsed(
    ImagePtr collapsed, ImagePtr activeCollapsed, ImagePtr expanded, ImagePtr activeExpanded)
{
    m_collapsedImg = std::move(collapsed);
    m_activeCollapsedImg = std::move(activeCollapsed);
    m_expandedImage = std::move(expanded);
    m_activeExpandedImg = std::move(activeExpanded);
    if (!m_isUserActionPerforming)
        applyExpandedState(m_isExpanded, false);
}

double VLCustomDisclosureButton::rotation() const
{
    return m_layer->presentationValue(transformKey).toDouble();
}

void VLCustomDisclosureButton::applyExpandedState(bool expanded, bool animated)
{
    if (!animated) {
        // The angle returns to zero together with the image change, because the new state's image
        // is drawn unturned.
        m_layer->removeAnimationForKey(transformKey);
        m_layer->setValue(transformKey, 0.0);
        m_shownImage = expanded ? m_expandedImage : m_collapsedImg;
        m_btn->update();
        return;
    }
    // Expanding turns the image a quarter clockwise on screen, collapsing back.
    BasicAnimation turn;
    // m_shownImage is left alone here: the old state's image is the one that turns, and the new
    // one appears when the turn ends.
    turn.keyPath = transformKey;
    turn.fromValue = 0.0;
    turn.toValue = expanded ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    turn.duration = rotationDuration;
    turn.delegate = m_animationDelegate;
    // The layer's own value is already the end angle, so the image need not jump back to zero once
    // the animation no longer supplies one.
    m_layer->setValue(transformKey, turn.toValue);
    m_layer->addAnimation(turn, transformKey);
}

void VLCustomDisclosureButton::onBtnPressed()
{
    handleClick();
}

void VLCustomDisclosureButton::handleClick()
{
    if (m_isUserActionPerforming)
        return;
    // Raised before the action runs, so a setter called from the action only stores its value; the
    // turn below then follows whatever m_isExpanded the action left.
    m_isUserActionPerforming = true;
    m_isExpanded = !m_isExpanded;
    if (m_action)
        m_action(*this);
    applyExpandedState(m_isExpanded, true);
}

// Whether the turn finished or was cut short makes no difference: either way the stored state is
// shown.
void VLCustomDisclosureButton::animationDidStop(bool)
{
    if (!m_isUserActionPerforming)
        return;
    // Lowered first: applyExpandedState removes the animation, and should that report another
    // stop, the check above ends it.
    m_isUserActionPerforming = false;
    applyExpandedState(m_isExpanded, false);
}

void VLCustomDisclosureButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the inner button, so it is resized by hand.
    m_btn->setGeometry(rect());
}
