#pragma once

class QWidget;

namespace Tabs {

// Clears the titled capability of a window on the one system release whose title bars
// needed it (macOS 10.14). Every other system, this one included, keeps the window as
// it is.
void disableTitledFor10_14(QWidget* window);

} // namespace Tabs
