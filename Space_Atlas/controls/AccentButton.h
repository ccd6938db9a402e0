#pragma once

#include "VLCocoaPackage/CustomButton.h"

// A push button of the dialogs' accent kind; its look comes from its set-up.
class AccentButton : public CustomButton {
public:
    explicit AccentButton(QWidget* parent = nullptr);
};
