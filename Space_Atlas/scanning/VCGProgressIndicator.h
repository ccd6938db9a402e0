#pragma once

#include "VLCocoaPackage/RotatingImageIndicator.h"

// The scan's spinner above the diagram: the image "circular_progress_image_1" turning while
// a walk runs; hidden from its creation until it is started.
class VCGProgressIndicator : public RotatingImageIndicator {
public:
    explicit VCGProgressIndicator(QWidget* parent = nullptr);

    void startAnimation() { setAnimate(true); }
    void stopAnimation() { setAnimate(false); }
};
