#pragma once

#include <QColor>

class QWidget;

// The window-level look settings that the application's frameless windows make, as
// operations on a top-level widget. Flag changes are meant for windows not yet shown:
// Qt re-creates a window whose flags change.
namespace WindowAppearance {

bool hasShadow(const QWidget* window);
void setHasShadow(QWidget* window, bool hasShadow);

// A transparent title bar: the window draws its whole frame itself.
bool titlebarAppearsTransparent(const QWidget* window);
void setTitlebarAppearsTransparent(QWidget* window, bool transparent);

// A hidden title shows no title text anywhere the system would show it.
bool isTitleHidden(const QWidget* window);
void setTitleHidden(QWidget* window, bool hidden);

// A window that is not opaque shows what lies behind wherever it draws nothing.
bool isOpaque(const QWidget* window);
void setOpaque(QWidget* window, bool opaque);

// The colour the window fills itself with before its views draw; clear fills nothing.
QColor backgroundColor(const QWidget* window);
void setBackgroundColor(QWidget* window, const QColor& color);

} // namespace WindowAppearance
