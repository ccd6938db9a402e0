#pragma once

#include "VelmoraRate/RateHTMLPresenterListener.h"
#include "foundation/WeakDelegates.h"

#include <functional>
#include <memory>

class QWidget;
class RateUniversalHTMLLoader;

// Shows a rate page as a sheet and hides it.
class RateHTMLPresenter {
public:
    virtual ~RateHTMLPresenter() = default;
    virtual WeakDelegates<RateHTMLPresenterListener>& listeners() = 0;
    // True when the page will be shown over the context window (else the last parent, else the
    // main window); `ended` runs once the sheet is over. False, and nothing changes, without a
    // parent or a page file.
    virtual bool showHTML(const std::shared_ptr<RateUniversalHTMLLoader>& loader, QWidget* contextWindow,
        std::function<void()> ended = {})
        = 0;
    virtual void hideHTML() = 0;
};
