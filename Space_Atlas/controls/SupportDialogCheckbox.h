#pragma once

#include "VLCocoaPackage/CustomButton.h"

// The support dialog's check box; its images and title come from its set-up.
class SupportDialogCheckbox : public CustomButton {
public:
    explicit SupportDialogCheckbox(QWidget* parent = nullptr);
};
