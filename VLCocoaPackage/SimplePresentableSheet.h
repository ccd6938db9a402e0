#pragma once

#include <functional>

class QWidget;

// Something that can be begun as a standard modal sheet on a host window; the handler
// receives the modal response when it ends.
class SimplePresentableSheet {
public:
    virtual ~SimplePresentableSheet() = default;
    virtual void baseBeginCustomSheetModalFor(QWidget* host, std::function<void(int response)> handler) = 0;
    // The window that is begun (null once it is gone).
    virtual QWidget* window() const = 0;
};
