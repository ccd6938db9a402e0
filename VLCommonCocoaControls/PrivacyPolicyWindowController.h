#pragma once

#include <memory>

class PrivacyPolicyWindowControllerDelegate;
class QWidget;

// The privacy-policy window as its presenter uses it.
class PrivacyPolicyWindowController {
public:
    virtual ~PrivacyPolicyWindowController() = default;

    virtual std::shared_ptr<PrivacyPolicyWindowControllerDelegate> delegate() const = 0;
    // Held weakly.
    virtual void setDelegate(std::weak_ptr<PrivacyPolicyWindowControllerDelegate> delegate) = 0;
    // Loads the window on first use; null when it cannot be made.
    virtual QWidget* window() = 0;
};
