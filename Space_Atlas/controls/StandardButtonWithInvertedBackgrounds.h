#pragma once

#include "VLCocoaPackage/CustomButton.h"

// A standard push button whose set-up gives it the inverted backgrounds; it adds no look of its own.
class StandardButtonWithInvertedBackgrounds : public CustomButton {
public:
    explicit StandardButtonWithInvertedBackgrounds(QWidget* parent = nullptr);
};
