#pragma once

// A view that decides whether a press on it (or on plain children that do not decide
// themselves) may start moving its window.
class WindowMovingView {
public:
    virtual ~WindowMovingView() = default;
    virtual bool mouseDownCanMoveWindow() const = 0;
};
