#pragma once

#include "VLCocoaPackage/CustomButton.h"

#include <array>
#include <map>

// A kit button whose look follows three states: normal, hovered (the pointer over it in
// the active window) and disabled. It keeps a style modifier per state and applies the
// current state's whenever the state may have changed: on entering and leaving, on enable
// changes, when its window stops being active, and (on request) on hiding and showing.
// Modifiers write into the one style and nothing resets it between states.
class HoverCustomButton : public CustomButton {
public:
    enum class State { normal, hovered, disabled };
    static constexpr std::array<State, 3> allStates { State::normal, State::hovered, State::disabled };

    // The three images of a button, as configuration records carry them.
    struct ImagesSet {
        ImagePtr image;
        ImagePtr hoverImage;
        ImagePtr alternativeImage;

        static ImagesSet initWithImages(ImagePtr image, ImagePtr hoverImage, ImagePtr alternativeImage)
        {
            return { std::move(image), std::move(hoverImage), std::move(alternativeImage) };
        }
    };

    explicit HoverCustomButton(QWidget* parent = nullptr);

    // Loads as a custom button, then takes styleModifierForState() of each state, turns
    // tracking on and applies the current state.
    void awakeFromNib() override;

    const std::map<State, CustomButtonStyleModifierPtr>& stateModifiers() const { return m_stateModifiers; }
    void setStateModifiersMap(std::map<State, CustomButtonStyleModifierPtr> modifiers)
    {
        m_stateModifiers = std::move(modifiers);
    }
    // Each given modifier replaces its state's; then the current state is applied,
    // whether or not restyling is on.
    virtual void setStateModifiers(CustomButtonStyleModifierPtr normal, CustomButtonStyleModifierPtr hovered,
        CustomButtonStyleModifierPtr disabled);

    // Whether state changes restyle the button. Turning it off shows the normal state's
    // modifier and makes pressing show the current image.
    virtual bool isStyleChangeable() const { return m_isStyleChangeable; }
    virtual void setStyleChangeable(bool changeable);

    bool isHovered() const { return m_isHovered; }
    void setHovered(bool hovered) { m_isHovered = hovered; }

    // Re-evaluate hover when the hidden state changes and when the button is shown again.
    virtual bool resetHoverOnHiding() const { return m_resetHoverOnHiding; }
    virtual void setResetHoverOnHiding(bool reset) { m_resetHoverOnHiding = reset; }

    // Normal state: image and alternative image; hovered state: hover image and the
    // alternative image. The normal images show at once, whatever the state.
    virtual void set(ImagePtr image, ImagePtr hoverImage, ImagePtr alternativeImage);
    virtual void setImagesSet(const ImagesSet& images);
    // The named images N, N + "_hover" (hovered) and N + "_click" (pressed); a missing
    // image is none.
    void setImagesWithBaseName(const QString& name);

    State currentState() const;
    // The state's modifier, else the normal state's, else styleModifier().
    virtual void applyState(State state);
    // Derived buttons give their states' modifiers here; none by default.
    virtual CustomButtonStyleModifierPtr styleModifierForState(State state) const;

    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

    // The button's window stopped being the active window.
    virtual void userWindowDidResignKey();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // Runs when the button or an ancestor is shown again.
    void showEvent(QShowEvent* event) override;

    void mouseEntered();
    void mouseExited();

private:
    void refreshHoverState(bool wasHidden);
    // Pointer over the button in the active window; true when the flag changed.
    bool reevaluateHover();

    std::map<State, CustomButtonStyleModifierPtr> m_stateModifiers;
    bool m_isStyleChangeable = true;
    bool m_isHovered = false;
    bool m_resetHoverOnHiding = false;
};
