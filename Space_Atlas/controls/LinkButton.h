#pragma once

#include "Space_Atlas/controls/UnderlineTitleButton.h"

// A link-looking button: its title underlined in the link blue (50, 105, 156).
class LinkButton : public UnderlineTitleButton {
public:
    explicit LinkButton(QWidget* parent = nullptr);

    static QColor linkColor();
};
