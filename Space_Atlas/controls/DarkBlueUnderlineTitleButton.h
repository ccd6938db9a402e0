#pragma once

#include "Space_Atlas/controls/UnderlineTitleButton.h"

// A button whose title is underlined in dark blue (46, 108, 182).
class DarkBlueUnderlineTitleButton : public UnderlineTitleButton {
public:
    explicit DarkBlueUnderlineTitleButton(QWidget* parent = nullptr);

    static QColor darkBlue();
};
