#pragma once

#include <QPushButton>

// A plain button that shows the pointing-hand cursor.
class ButtonWithPointingHandCursor : public QPushButton {
public:
    explicit ButtonWithPointingHandCursor(QWidget* parent = nullptr);
};
