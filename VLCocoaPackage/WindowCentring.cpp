/*
 * Computes centred positions and moves windows to them, optionally showing and activating them
 * first.
 */
#include "VLCocoaPackage/WindowCentring.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace WindowCentring {

QPoint centredOrigin(const QRect& frame, const QSize& size)
{
    // Halves are rounded down, also below zero: a width of 301 on a frame at x 100 and 800 wide
    // gives 100 + 249 = 349, and a width of 401 on 300 gives an offset of -51.
    return QPoint(frame.x() + int(std::floor((frame.width() - size.width()) * 0.5)),
        frame.y() + int(std::floor((frame.height() - size.height()) * 0.5)));
}

void placeInTheCenterOfTheWindow(QWidget* ownWindow, const QWidget* window)
{
    if (!ownWindow || !window)
        return;
    ownWindow->move(centredOrigin(window->frameGeometry(), ownWindow->frameGeometry().size()));
}

void placeInTheCenterOfTheScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (window && screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void showOverTheActiveWindow(QWidget* window)
{
    if (!window)
        return;
    // Read before the window is shown, since activating it would make it the active one itself.
    const QWidget* active = QApplication::activeWindow();
    if (active == window)
        active = nullptr;
    window->show();
    window->raise();
    window->activateWindow();
    // Placed once shown: only then is the frame around it known.
    if (active)
        placeInTheCenterOfTheWindow(window, active);
    else
        placeInTheCenterOfTheScreen(window);
}

void showWindowInTheCenter(QWidget* ownWindow, const QWidget* window)
{
    if (!ownWindow)
        return;
    ownWindow->show();
    ownWindow->raise();
    ownWindow->activateWindow();
    // With a null `window` the own window is still shown, but not moved.
    placeInTheCenterOfTheWindow(ownWindow, window);
}

} // namespace WindowCentring
