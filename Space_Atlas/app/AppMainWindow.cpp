#include "Space_Atlas/app/AppMainWindow.h"

#include "Space_Atlas/diagram/AppMainWindowListener.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "VLCocoaPackage/DisableTitledFor10_14.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>

AppMainWindow::AppMainWindow(QWidget* parent)
    : WindowWithCustomControls(Titled | Closable | Miniaturizable | Resizable, parent)
{
}

AppMainWindow::~AppMainWindow() = default;

void AppMainWindow::awakeFromNib()
{
    Tabs::disableTitledFor10_14(this);
    setWindowTitle(PromoManager::getAppName());
}

bool AppMainWindow::validateMenuItem(QAction* item) const
{
    if (item && item->objectName() == fullScreenActionName)
        item->setText((styleMask() & FullScreen) ? exitFullScreenTitle : enterFullScreenTitle);
    return true;
}

void AppMainWindow::customToggleFullScreen()
{
    toggleFullScreen();
}

bool AppMainWindow::isPathControl(const QWidget* widget)
{
    if (!widget)
        return false;
    // The class is matched by its own name, whatever namespace holds it.
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (name == QLatin1String("VLPathControl") || name.endsWith(QLatin1String("::VLPathControl")))
            return true;
    }
    return false;
}

bool AppMainWindow::makeFirstResponder(QWidget* responder)
{
    if (isPathControl(responder))
        return false;
    if (responder)
        responder->setFocus(Qt::OtherFocusReason);
    else if (QWidget* focused = focusWidget())
        focused->clearFocus();
    return true;
}

bool AppMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (WindowWithCustomControls::eventFilter(watched, event))
        return true;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    switch (event->type()) {
    case QEvent::ChildPolished: {
        // A click must not move the focus onto a path control either.
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (isPathControl(child))
            child->setFocusPolicy(Qt::NoFocus);
        return false;
    }
    case QEvent::KeyPress: {
        // Offered once, at the first delivery (the focused view, or the window without one);
        // a key the views leave travels up through the parents without being offered again.
        QWidget* firstReceiver = QApplication::focusWidget();
        if (!firstReceiver || firstReceiver->window() != this)
            firstReceiver = this;
        if (widget != firstReceiver)
            return false;
        const std::shared_ptr<AppMainWindowListener> handler = listener();
        return handler && handler->appMainWindowWithHandle(*static_cast<QKeyEvent*>(event));
    }
    default:
        return false;
    }
}
