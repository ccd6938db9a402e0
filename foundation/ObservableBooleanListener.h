#pragma once

class ObservableBoolean;

// Told synchronously, on the changing thread, each time an observable boolean changes.
class ObservableBooleanListener {
public:
    virtual ~ObservableBooleanListener() = default;
    virtual void observableBooleanValueChanged(ObservableBoolean& observable) = 0;
};
