/*
 * Declares the interface for swapping presenters' views in one container widget, at once or with
 * an animation, and for taking a view out with a completion callback.
 */
#pragma once

#include "Space_Atlas/app/AnimationType.h"

#include <functional>

class AtomPresenter;
class QWidget;

// A container showing one presenter's view at a time.
class AtomPresenterContainer {
public:
    virtual ~AtomPresenterContainer() = default;
    virtual void showPresenter(AtomPresenter& presenter) = 0;
    virtual void showPresenter(AtomPresenter& presenter, AnimationType animation) = 0;
    virtual void removePresenter(AtomPresenter& presenter, std::function<void()> completion) = 0;
    virtual QWidget* container() const = 0;
};
