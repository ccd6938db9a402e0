#pragma once

#include "VLCocoaPackage/ColoredView.h"

// A coloured view in white.
class WhiteView : public ColoredView {
public:
    explicit WhiteView(QWidget* parent = nullptr);
};
