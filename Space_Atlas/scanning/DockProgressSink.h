#pragma once

#include <optional>

// Where the progress shown over the application's launcher icon goes.
class DockProgressSink {
public:
    virtual ~DockProgressSink() = default;
    // A fraction from 0 to 1, or none to show the plain icon.
    virtual void showProgress(std::optional<double> fraction) = 0;
};
