#pragma once

#include "VLCocoaPackage/CustomButton.h"

// A push button of the dialogs' standard kind; its look comes from its set-up.
class StandardButton : public CustomButton {
public:
    explicit StandardButton(QWidget* parent = nullptr);
};
