#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"

// The maker's logo on the about window: a button with the pointing-hand cursor.
class AboutVelmoraBtn : public HoverCustomButton {
public:
    explicit AboutVelmoraBtn(QWidget* parent = nullptr);
};
