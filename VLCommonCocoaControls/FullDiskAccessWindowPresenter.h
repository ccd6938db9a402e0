#pragma once

#include <functional>

class QWidget;

// Presents a grant-access window over a parent window.
class FullDiskAccessWindowPresenter {
public:
    virtual ~FullDiskAccessWindowPresenter() = default;
    virtual void presentFor(QWidget* parent, bool validate, std::function<void()> completion) = 0;
};
