/*
 * Turns enable, pointer and window activity changes into one of three states and applies that
 * state's style modifier. Qt events arrive in the protected handlers, which update m_isHovered
 * and, when it changed and restyling is on, call applyState(currentState()). currentState() works
 * out the state afresh at each call, and applyState() looks up the modifier with its fallbacks.
 * Modifiers may come from a derived class while loading, from setStateModifiers() or from the
 * image setters, all of which fill the same map.
 */
#include "VLCocoaPackage/HoverCustomButton.h"

#include "VLCocoaPackage/CompoundCustomButtonStyleModifier.h"
#include "VLCocoaPackage/IsMouseOver.h"

#include <QEvent>

HoverCustomButton::HoverCustomButton(QWidget* parent)
    : CustomButton(parent)
{
}

void HoverCustomButton::awakeFromNib()
{
    CustomButton::awakeFromNib();
    for (State state : allStates) {
        // A state for which the derived class gives nothing keeps the modifier already in the map.
        if (CustomButtonStyleModifierPtr modifier = styleModifierForState(state))
            m_stateModifiers[state] = std::move(modifier);
    }
    setTrackingEnable(true);
    applyState(currentState());
}

void HoverCustomButton::setStateModifiers(CustomButtonStyleModifierPtr normal,
    CustomButtonStyleModifierPtr hovered, CustomButtonStyleModifierPtr disabled)
{
    if (normal)
        m_stateModifiers[State::normal] = std::move(normal);
    if (hovered)
        m_stateModifiers[State::hovered] = std::move(hovered);
    if (disabled)
        m_stateModifiers[State::disabled] = std::move(disabled);
    applyState(currentState());
}

void HoverCustomButton::setStyleChangeable(bool changeable)
{
    if (changeable == m_isStyleChangeable)
        return;
    m_isStyleChangeable = changeable;
    if (changeable) {
        applyState(currentState());
        return;
    }
    // Applied directly from the map, so a hovered or disabled button also returns to its normal
    // look.
    if (const auto normal = m_stateModifiers.find(State::normal);
        normal != m_stateModifiers.end() && normal->second)
        applyStyleModifier(*normal->second);
    // With both images equal, pressing no longer changes the picture.
    setAlternateImage(image());
}

void HoverCustomButton::set(ImagePtr image, ImagePtr hoverImage, ImagePtr alternativeImage)
{
    using Modifier = CustomButtonStyleDefaultModifier;
    const CustomButtonStyleModifierPtr normal = CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { Modifier::customImage(image), Modifier::customAlternateImage(alternativeImage) });
    // The disabled entry is left alone; without one, applyState() falls back to this normal
    // modifier.
    m_stateModifiers[State::normal] = normal;
    m_stateModifiers[State::hovered] = CompoundCustomButtonStyleModifier::fromDefaultModifiers(
        { Modifier::customImage(hoverImage), Modifier::customAlternateImage(alternativeImage) });
    // Written straight into the style, bypassing applyState(), so the title generators and the
    // appearance have to be brought up to date by the two calls below.
    normal->apply(buttonStyle());
    buttonStyle().text().configureGenerators(*normalMarkup(), *alternateMarkup());
    updateAppearance();
}

void HoverCustomButton::setImagesSet(const ImagesSet& images)
{
    set(images.image, images.hoverImage, images.alternativeImage);
}

void HoverCustomButton::setImagesWithBaseName(const QString& name)
{
    // For the name "play" this looks up "play", "play_click" and "play_hover"; the click image
    // becomes the alternative one.
    const ImagePtr image = Image::named(name);
    const ImagePtr click = Image::named(name + QStringLiteral("_click"));
    const ImagePtr hover = Image::named(name + QStringLiteral("_hover"));
    set(image, hover, click);
}

HoverCustomButton::State HoverCustomButton::currentState() const
{
    // Disabled wins over hover, so a disabled button under the pointer does not light up.
    if (!isEnabled())
        return State::disabled;
    if (m_isHovered)
        return State::hovered;
    // The flag can lag behind, for example when a button appears under a resting pointer, so the
    // pointer's real position is asked as well.
    if (!IsMouseOver::isMouseOverView(this) || !IsMouseOver::isInWindow(this))
        return State::normal;
    return window()->isActiveWindow() ? State::hovered : State::normal;
}

void HoverCustomButton::applyState(State state)
{
    CustomButtonStyleModifierPtr modifier;
    if (const auto found = m_stateModifiers.find(state); found != m_stateModifiers.end())
        modifier = found->second;
    // An entry holding a null modifier counts as missing too. If all three sources are empty, the
    // style stays as it is.
    if (!modifier) {
        if (const auto normal = m_stateModifiers.find(State::normal); normal != m_stateModifiers.end())
            modifier = normal->second;
    }
    if (!modifier)
        modifier = styleModifier();
    if (modifier)
        applyStyleModifier(*modifier);
}

CustomButtonStyleModifierPtr HoverCustomButton::styleModifierForState(State) const
{
    return nullptr;
}

void HoverCustomButton::setEnabled(bool enabled)
{
    // The effective state is compared, not the argument: enabling a button inside a disabled
    // parent leaves isEnabled() false, so nothing is restyled.
    const bool before = isEnabled();
    CustomButton::setEnabled(enabled);
    if (isEnabled() != before && m_isStyleChangeable)
        applyState(currentState());
}

void HoverCustomButton::setVisible(bool visible)
{
    // Read before the base call, so refreshHoverState() can tell a real change from a repeated
    // setVisible().
    const bool wasHidden = isHidden();
    CustomButton::setVisible(visible);
    refreshHoverState(wasHidden);
}

bool HoverCustomButton::reevaluateHover()
{
    // Only updates the flag and reports whether it flipped; restyling is left to the caller.
    const bool before = m_isHovered;
    if (IsMouseOver::isMouseOverView(this) && IsMouseOver::isInWindow(this))
        m_isHovered = window()->isActiveWindow();
    else
        m_isHovered = false;
    return m_isHovered != before;
}

void HoverCustomButton::refreshHoverState(bool wasHidden)
{
    if (isHidden() == wasHidden || !m_resetHoverOnHiding)
        return;
    if (reevaluateHover() && m_isStyleChangeable)
        applyState(currentState());
}

void HoverCustomButton::showEvent(QShowEvent* event)
{
    CustomButton::showEvent(event);
    // Qt tells hidden widgets nothing when their window stops being active.
    if (m_isHovered && !window()->isActiveWindow())
        userWindowDidResignKey();
    if (!m_resetHoverOnHiding)
        return;
    if (reevaluateHover() && m_isStyleChangeable)
        applyState(currentState());
    applyState(currentState());
}

void HoverCustomButton::mouseEntered()
{
    // The exchange yields the old value, so a repeated enter does not apply the style again.
    const bool wasHovered = std::exchange(m_isHovered, true);
    if (!wasHovered && m_isStyleChangeable)
        applyState(currentState());
}

void HoverCustomButton::mouseExited()
{
    const bool wasHovered = std::exchange(m_isHovered, false);
    if (wasHovered && m_isStyleChangeable)
        applyState(currentState());
}

void HoverCustomButton::userWindowDidResignKey()
{
    // The pointer may still rest on the button, in which case no leave event comes to clear the
    // flag.
    const bool wasHovered = std::exchange(m_isHovered, false);
    if (wasHovered && m_isStyleChangeable)
        applyState(currentState());
}

void HoverCustomButton::enterEvent(QEnterEvent* event)
{
    CustomButton::enterEvent(event);
    // Qt sends enter events regardless of tracking areas, so the button's tracking setup is asked
    // before the hover state changes.
    if (TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        mouseEntered();
}

void HoverCustomButton::leaveEvent(QEvent* event)
{
    CustomButton::leaveEvent(event);
    if (TrackingArea::reports(this, TrackingArea::MouseEnteredAndExited))
        mouseExited();
}

bool HoverCustomButton::event(QEvent* event)
{
    // The base class handles the event first and its result is returned unchanged, so the
    // deactivation is observed here without being consumed.
    const bool handled = CustomButton::event(event);
    // Qt tells the widgets of a window that stops being active with this event.
    if (event->type() == QEvent::WindowDeactivate)
        userWindowDidResignKey();
    return handled;
}
