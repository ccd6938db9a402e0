#pragma once

#include <QPalette>

class QWidget;

// The program's dark look for windows built from standard widgets (the news, the tools
// catalogue, the information window): the main window's dark slate behind the design's light
// text, so no window comes up in the toolkit's light default.
namespace ProgramPalette {

QPalette palette();
// Gives `window` and every child that does not set its own the program's palette, with its
// background filled.
void applyTo(QWidget* window);
// Gives every menu (the menu bar's and the context menus) and every tool tip of the
// application the program's palette.
void applyToPopups();

} // namespace ProgramPalette
