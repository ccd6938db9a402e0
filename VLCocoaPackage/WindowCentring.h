#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Placing a window over the middle of another. Whole frames are used, decorations
// included; the result is not kept on screen.
namespace WindowCentring {

// The origin that centres a frame of `size` on `frame`.
QPoint centredOrigin(const QRect& frame, const QSize& size);

// Moves `ownWindow` (keeping its size) so that it is centred on `window`. Nothing
// happens without an own window.
void placeInTheCenterOfTheWindow(QWidget* ownWindow, const QWidget* window);
// Moves `window` (keeping its size) to the middle of the primary screen's free area. Nothing
// happens without a window or a screen.
void placeInTheCenterOfTheScreen(QWidget* window);
// Shows `window` (raised and active) centred on the window the user worked in (the one active
// before), or on the screen when none of the application's windows was active.
void showOverTheActiveWindow(QWidget* window);
// Shows `ownWindow` (raised and active), then centres it on `window`.
void showWindowInTheCenter(QWidget* ownWindow, const QWidget* window);

inline void presentInTheCenterOfTheWindow(QWidget* ownWindow, const QWidget* window)
{
    placeInTheCenterOfTheWindow(ownWindow, window);
}

inline void presentWindowInTheCenter(QWidget* ownWindow, const QWidget* window)
{
    showWindowInTheCenter(ownWindow, window);
}

} // namespace WindowCentring
