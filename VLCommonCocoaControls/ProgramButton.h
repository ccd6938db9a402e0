#pragma once

class QPushButton;

// The program's two button kinds for windows built from standard widgets: the main action
// in the accent blue, other actions on a light translucent fill, both with light titles and
// rounded corners, so no button comes up in the toolkit's light default.
namespace ProgramButton {

enum class Kind { main, standard };

void applyKind(QPushButton* button, Kind kind);

} // namespace ProgramButton
