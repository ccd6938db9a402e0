#pragma once

#include <QWidget>

// A frameless, see-through window without a shadow. Whatever decorations are asked for,
// it has none, so its frame is its content rectangle. Like any borderless window it does
// not take the keyboard focus; `TransparentWindowKeyMainAcceptable` does.
class TransparentWindow : public QWidget {
public:
    explicit TransparentWindow(
        const QRect& contentRect = {}, Qt::WindowFlags requestedFlags = {}, QWidget* parent = nullptr);

    virtual bool canBecomeKeyWindow() const { return false; }
    virtual bool canBecomeMainWindow() const { return false; }
};
