/*
 * Places its own row of window buttons over whatever content view is set. A click goes through
 * `runAction` to the action stored for that button, which in a titled window starts as close,
 * minimise or zoom and can be swapped by `setTarget`. Button images follow from the style mask and
 * the active state, so changes of either lead back to `updateImages`. One event filter serves two
 * jobs: on the application it records the modifiers that `toggleFullScreen` reads later, and on
 * the content view it keeps the row above views added afterwards.
 */
#include "VLCocoaPackage/WindowWithCustomControls.h"

#include "VLCocoaPackage/PackageBundle.h"

#include <QApplication>
#include <QChildEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

WindowWithCustomControls::WindowWithCustomControls(unsigned styleMask, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_styleMask(styleMask)
    , m_stackView(new QWidget)
{
    auto* row = new QHBoxLayout(m_stackView);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The fixed-size constraint ties the row to its layout's size hint, so a hidden button leaves
    // no gap.
    row->setSizeConstraint(QLayout::SetFixedSize);

    setAttribute(Qt::WA_TranslucentBackground);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);

    for (WindowButton kind : { WindowButton::Close, WindowButton::Miniaturize, WindowButton::Zoom }) {
        auto* button = new CustomControlButton(m_stackView);
        button->setHidden(!hasCapability(m_styleMask, kind));
        // A titled window has the standard buttons; theirs are the actions taken over.
        if (m_styleMask & Titled) {
            // Without the `Titled` bit no action is stored, so a click does nothing until
            // `setTarget` supplies one.
            Action& action = m_actions[kind];
            action.set = true;
            switch (kind) {
            case WindowButton::Close:
                action.run = [this] { close(); };
                break;
            case WindowButton::Miniaturize:
                action.run = [this] { miniaturize(); };
                break;
            case WindowButton::Zoom:
                action.run = [this] { zoomButtonPressed(); };
                break;
            }
        }
        // The action is looked up by kind at each click, so `setTarget` can replace it without a
        // new connection.
        connect(button, &QAbstractButton::clicked, this, [this, kind] { runAction(kind); });
        // The button has to be in the map before `updateImages`, which finds it there and returns
        // quietly when it is missing.
        m_buttons[kind] = button;
        updateImages(kind);
        row->addWidget(button);
    }
    // The current event's modifiers: key and mouse events of this window.
    qApp->installEventFilter(this);
}

WindowWithCustomControls::~WindowWithCustomControls()
{
    qApp->removeEventFilter(this);
    // The row may live in a content view that outlives nothing here, but keep it owned.
    if (!m_stackView->parent())
        delete m_stackView;
}

// Zoom depends on the `Resizable` bit. The default mask 0xF shows all three buttons, while 0x3
// (titled and closable) shows only the close button.
bool WindowWithCustomControls::hasCapability(unsigned mask, WindowButton kind)
{
    switch (kind) {
    case WindowButton::Close:
        return mask & Closable;
    case WindowButton::Miniaturize:
        return mask & Miniaturizable;
    case WindowButton::Zoom:
        return mask & Resizable;
    }
    return false;
}

CustomControlButton* WindowWithCustomControls::button(WindowButton kind) const
{
    // A lookup with `find` adds no entry, so an unknown kind gives null and leaves the map as it
    // was.
    const auto found = m_buttons.find(kind);
    return found == m_buttons.end() ? nullptr : found->second;
}

void WindowWithCustomControls::setContentView(QWidget* view)
{
    if (view == m_contentView)
        return;
    if (m_contentView) {
        m_contentView->removeEventFilter(this);
        // The row is taken out of the old content first. Left inside, it would be deleted with
        // that view and `m_stackView` would dangle.
        if (m_stackView->parentWidget() == m_contentView)
            m_stackView->setParent(nullptr);
        layout()->removeWidget(m_contentView);
        // Deletion waits for the event loop, so a handler running inside the old content can
        // replace it and still return.
        m_contentView->deleteLater();
    }
    m_contentView = view;
    if (view) {
        layout()->addWidget(view);
        view->show();
        // Views added to the content later must not cover the buttons.
        view->installEventFilter(this);
    }
    // With a null view this returns at once, and the row stays without a parent until the next
    // content view arrives.
    installRow();
}

void WindowWithCustomControls::installRow()
{
    if (!m_contentView || m_stackView->parentWidget() == m_contentView)
        return;
    m_stackView->setParent(m_contentView);
    m_stackView->adjustSize();
    // Puts the row above the views already in the content; the event filter handles those added
    // later.
    m_stackView->raise();
    // Giving a widget a new parent hides it, so it has to be shown again.
    m_stackView->show();
    // The old constraints refer to the previous content view, so they are retired before new ones
    // are built from the stored offsets.
    LayoutConstraint::deactivateConstraints({ m_controlsLeadingConstraint, m_controlsTopConstraint });
    m_controlsLeadingConstraint = std::make_shared<LayoutConstraint>(
        m_stackView, LayoutAttribute::Leading, m_contentView, 1.0, m_controlsLeading);
    m_controlsTopConstraint = std::make_shared<LayoutConstraint>(
        m_stackView, LayoutAttribute::Top, m_contentView, 1.0, m_controlsTop);
    LayoutConstraint::activateConstraints({ m_controlsLeadingConstraint, m_controlsTopConstraint });
}

void WindowWithCustomControls::setControlsLeading(qreal leading)
{
    // Stored even when no constraint exists yet, so an offset set before the first content view is
    // used by `installRow`.
    m_controlsLeading = leading;
    if (m_controlsLeadingConstraint)
        m_controlsLeadingConstraint->setConstant(leading);
}

void WindowWithCustomControls::setControlsTop(qreal top)
{
    m_controlsTop = top;
    if (m_controlsTopConstraint)
        m_controlsTopConstraint->setConstant(top);
}

void WindowWithCustomControls::setStyleMask(unsigned mask)
{
    // The new mask is stored before the loop because `updateImages` reads the member. Entering
    // full screen turns 0xF into 0x400F: the same buttons stay visible, but the minimise button
    // takes the neutral image and zoom gets another hover image.
    const unsigned previous = std::exchange(m_styleMask, mask);
    if (mask == previous)
        return;
    for (const auto& [kind, button] : m_buttons) {
        button->setHidden(!hasCapability(mask, kind));
        updateImages(kind);
    }
    m_stackView->adjustSize();
}

void WindowWithCustomControls::setTarget(QObject* target, std::function<void()> action, WindowButton kind)
{
    // Returns before `m_actions[kind]` can create an entry for a kind that has no button.
    if (!button(kind))
        return;
    Action& stored = m_actions[kind];
    stored.set = true;
    stored.target = target;
    // A `QPointer` is null both when no target was given and when the target has been destroyed;
    // this flag tells the two apart.
    stored.hasTarget = target != nullptr;
    stored.run = std::move(action);
}

void WindowWithCustomControls::runAction(WindowButton kind)
{
    const auto found = m_actions.find(kind);
    // An empty function given to `setTarget` ends here, which makes the button do nothing.
    if (found == m_actions.end() || !found->second.set || !found->second.run)
        return;
    // The target was given but has since been destroyed, so its action must not run.
    if (found->second.hasTarget && !found->second.target)
        return;
    // A copy: the action may replace itself or close the window.
    const std::function<void()> run = found->second.run;
    run();
}

void WindowWithCustomControls::updateImages(WindowButton kind)
{
    CustomControlButton* control = button(kind);
    if (!control)
        return;
    // The neutral image stands for both states of a button in an inactive window, and for minimise
    // in full screen.
    QString main = QStringLiteral("window_btn_0");
    QString hovered = main;
    if (isActiveWindow()) {
        const bool fullScreen = m_styleMask & FullScreen;
        switch (kind) {
        case WindowButton::Close:
            main = QStringLiteral("window_btn_red");
            hovered = QStringLiteral("window_btn_red_select");
            break;
        case WindowButton::Miniaturize:
            if (!fullScreen) {
                main = QStringLiteral("window_btn_yellow");
                hovered = QStringLiteral("window_btn_yellow_select");
            }
            break;
        case WindowButton::Zoom:
            main = QStringLiteral("window_btn_green");
            hovered = fullScreen ? QStringLiteral("window_btn_green_select-2")
                                 : QStringLiteral("window_btn_green_select");
            break;
        }
    }
    const PackageBundle& bundle = PackageBundle::shared();
    control->setMainImage(bundle.imageForResource(main));
    control->setHoveredImage(bundle.imageForResource(hovered));
}

void WindowWithCustomControls::updateAllImages()
{
    for (WindowButton kind : { WindowButton::Close, WindowButton::Miniaturize, WindowButton::Zoom })
        updateImages(kind);
    m_stackView->adjustSize();
}

void WindowWithCustomControls::onWindowKeyStateChanged()
{
    updateAllImages();
}

void WindowWithCustomControls::flagsChanged()
{
    updateAllImages();
}

void WindowWithCustomControls::toggleFullScreen()
{
    // The modifiers come from the latest input event seen by `eventFilter`, not from the
    // keyboard's state at this moment.
    if (m_currentModifiers & Qt::AltModifier) {
        zoom();
        return;
    }
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void WindowWithCustomControls::zoomButtonPressed()
{
    if (isFullScreen())
        showNormal();
    else
        zoom();
}

void WindowWithCustomControls::zoom()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void WindowWithCustomControls::miniaturize()
{
    showMinimized();
}

void WindowWithCustomControls::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::ActivationChange:
        onWindowKeyStateChanged();
        break;
    case QEvent::WindowStateChange:
        // The bit is taken from the real window state, however the change was started. Minimising
        // a normal window gives the same mask, so `setStyleMask` returns early.
        setStyleMask(isFullScreen() ? (m_styleMask | FullScreen) : (m_styleMask & ~unsigned(FullScreen)));
        break;
    default:
        break;
    }
}

// Only observes: it returns false on every path, so no event is withheld from its receiver.
bool WindowWithCustomControls::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Moving the row itself into the content also sends this event, hence the check for
    // `m_stackView` below.
    if (type == QEvent::ChildAdded && watched == m_contentView) {
        // The new child is already last in the stacking order; the row goes above it.
        if (static_cast<QChildEvent*>(event)->child() != m_stackView
            && m_stackView->parentWidget() == watched)
            m_stackView->raise();
        return false;
    }
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    // The filter sees the events of the whole application, so unrelated types are dropped before
    // the costlier widget checks.
    if (!isKey && !isMouse)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Input for other windows, dialogs of this one included, must not alter the modifiers kept
    // here.
    if (!widget || widget->window() != this)
        return false;
    Qt::KeyboardModifiers modifiers = static_cast<QInputEvent*>(event)->modifiers();
    if (isKey) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Which side of the change the event reports differs between platforms.
        if (key->key() == Qt::Key_Alt)
            modifiers.setFlag(Qt::AltModifier, type == QEvent::KeyPress);
        // The Alt bit is forced on for a press and off for a release before comparing. A repeated
        // press of a held Alt therefore counts as no change.
        const bool changed = modifiers != m_currentModifiers;
        m_currentModifiers = modifiers;
        // An ordinary key may bring changed modifiers too, for example when Shift went down in
        // another window. They are stored, but `flagsChanged` runs only for a modifier key.
        if (changed
            && (key->key() == Qt::Key_Alt || key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control
                || key->key() == Qt::Key_Meta))
            flagsChanged();
    } else {
        m_currentModifiers = modifiers;
    }
    return false;
}

void WindowWithCustomControls::mousePressEvent(QMouseEvent* event)
{
    // A press at y 27.5 starts a move and one at 28 does not. The native window handle is null
    // until the window has been created, so it is checked before use.
    if (event->button() == Qt::LeftButton && event->position().y() < titleBarHeight && windowHandle()) {
        windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
