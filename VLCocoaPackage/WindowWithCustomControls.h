#pragma once

#include "VLCocoaPackage/CustomControlButton.h"
#include "VLCocoaPackage/LayoutConstraint.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

// The kit's base window: frameless and translucent, with its own close, minimise and
// zoom buttons in a row at a fixed offset from the top-left corner of the content. The
// buttons show coloured images only while the window is active, and change their hover
// images with the full-screen state. The window is moved by dragging its
// title-bar strip (the top 28 points of the content, where the content does not take the
// press itself).
class WindowWithCustomControls : public QWidget {
public:
    // The window's capabilities; the numbers are the platform's.
    enum StyleMask : unsigned {
        Titled = 0x1,
        Closable = 0x2,
        Miniaturizable = 0x4,
        Resizable = 0x8,
        FullScreen = 0x4000,
    };
    enum class WindowButton { Close = 0, Miniaturize = 1, Zoom = 2 };
    static constexpr int titleBarHeight = 28;

    explicit WindowWithCustomControls(
        unsigned styleMask = Titled | Closable | Miniaturizable | Resizable, QWidget* parent = nullptr);
    ~WindowWithCustomControls() override;

    // The content fills the window; the window owns it, and a replaced content view is
    // deleted. The button row is installed into each new content view.
    QWidget* contentView() const { return m_contentView; }
    virtual void setContentView(QWidget* view);

    // The full-screen bit follows the window state.
    unsigned styleMask() const { return m_styleMask; }
    // A changed mask shows or hides each button by the capability it needs and refreshes
    // its images; the same mask changes nothing.
    virtual void setStyleMask(unsigned mask);

    qreal controlsLeading() const { return m_controlsLeading; }
    void setControlsLeading(qreal leading);
    qreal controlsTop() const { return m_controlsTop; }
    void setControlsTop(qreal top);

    QWidget* stackView() const { return m_stackView; }
    const LayoutConstraintPtr& controlsLeadingConstraint() const { return m_controlsLeadingConstraint; }
    const LayoutConstraintPtr& controlsTopConstraint() const { return m_controlsTopConstraint; }
    CustomControlButton* button(WindowButton kind) const;

    // What the button of that kind does when clicked, while `target` lives (no target:
    // always).
    void setTarget(QObject* target, std::function<void()> action, WindowButton kind);

    // Alt held: zoom; otherwise full screen in or out (the full-screen key).
    virtual void toggleFullScreen();
    // The zoom button: out of full screen, else maximised in or out. Full screen stays on
    // its own key, so a window that keeps tool windows above it never hides them.
    void zoomButtonPressed();
    // Maximised in or out.
    virtual void zoom();
    virtual void miniaturize();

    bool canBecomeKeyWindow() const { return true; }
    bool canBecomeMainWindow() const { return false; }

    // The modifier keys of the latest input event of this window.
    Qt::KeyboardModifiers currentModifiers() const { return m_currentModifiers; }

protected:
    // The window became or stopped being the active window.
    virtual void onWindowKeyStateChanged();
    // A modifier key went down or up.
    virtual void flagsChanged();

    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static bool hasCapability(unsigned mask, WindowButton kind);
    void installRow();
    void updateImages(WindowButton kind);
    void updateAllImages();
    void runAction(WindowButton kind);

    struct Action {
        bool set = false;
        QPointer<QObject> target;
        bool hasTarget = false;
        std::function<void()> run;
    };

    unsigned m_styleMask;
    QWidget* m_stackView;
    LayoutConstraintPtr m_controlsLeadingConstraint;
    qreal m_controlsLeading = 24.0;
    LayoutConstraintPtr m_controlsTopConstraint;
    qreal m_controlsTop = 24.0;
    std::map<WindowButton, CustomControlButton*> m_buttons;
    std::map<WindowButton, Action> m_actions;
    QPointer<QWidget> m_contentView;
    Qt::KeyboardModifiers m_currentModifiers;
};
