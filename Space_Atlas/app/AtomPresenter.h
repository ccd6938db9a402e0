#pragma once

class QWidget;

// Anything that offers a view to a slide container; it keeps owning the view.
class AtomPresenter {
public:
    virtual ~AtomPresenter() = default;
    virtual QWidget* view() = 0;
};
