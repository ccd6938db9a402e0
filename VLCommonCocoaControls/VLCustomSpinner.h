#pragma once

// A view that spins while work is in progress.
class VLCustomSpinner {
public:
    virtual ~VLCustomSpinner() = default;
    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;
};
