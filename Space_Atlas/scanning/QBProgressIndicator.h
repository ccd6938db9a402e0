#pragma once

#include "VLCocoaPackage/RotatingImageIndicator.h"

// The spinner of a row being scanned: the image "circular_progress_image" turning while
// `animate` is on. A new one is shown, and still, until `animate` is first written.
class QBProgressIndicator : public RotatingImageIndicator {
public:
    explicit QBProgressIndicator(QWidget* parent = nullptr);
};
