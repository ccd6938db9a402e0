#pragma once

#include "VLCocoaPackage/TransparentWindow.h"

// A transparent window that can take the keyboard focus and become the active window.
class TransparentWindowKeyMainAcceptable : public TransparentWindow {
public:
    explicit TransparentWindowKeyMainAcceptable(
        const QRect& contentRect = {}, Qt::WindowFlags requestedFlags = {}, QWidget* parent = nullptr);

    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return true; }
};
