#pragma once

#include "VLCocoaPackage/ColoredView.h"

// A separator line in the design's dark separator colour.
class SeparatorView : public ColoredView {
public:
    explicit SeparatorView(QWidget* parent = nullptr);
};
