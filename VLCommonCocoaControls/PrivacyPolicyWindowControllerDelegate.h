#pragma once

class PrivacyPolicyWindowController;

// Hears the user's answer in the privacy-policy window.
class PrivacyPolicyWindowControllerDelegate {
public:
    virtual ~PrivacyPolicyWindowControllerDelegate() = default;

    // `decision`: yes for Accept, no for Quit.
    virtual void privacyPolicyWindowUserDidDecisionTo(
        bool decision, PrivacyPolicyWindowController& controller)
        = 0;
};
