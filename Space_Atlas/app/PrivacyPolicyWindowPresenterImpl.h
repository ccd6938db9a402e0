#pragma once

#include "Space_Atlas/app/PrivacyPolicyWindowPresenter.h"
#include "VLCommonCocoaControls/PrivacyPolicyWindowControllerDelegate.h"

#include <memory>

class PrivacyPolicyWindowController;

// Shows the one privacy-policy window it made at its creation, as often as asked. Only the
// completion of the latest request hears an answer; it stays stored for later answers.
class PrivacyPolicyWindowPresenterImpl
    : public PrivacyPolicyWindowPresenter,
      public PrivacyPolicyWindowControllerDelegate,
      public std::enable_shared_from_this<PrivacyPolicyWindowPresenterImpl> {
    struct Private { };

public:
    // With the window from PrivacyPolicyFactory when none is given.
    static std::shared_ptr<PrivacyPolicyWindowPresenterImpl> create(
        std::shared_ptr<PrivacyPolicyWindowController> controller = nullptr);
    PrivacyPolicyWindowPresenterImpl(Private, std::shared_ptr<PrivacyPolicyWindowController> controller);

    void showAsSheetTo(QWidget* parent, std::function<void(bool accepted)> completion) override;
    void privacyPolicyWindowUserDidDecisionTo(
        bool decision, PrivacyPolicyWindowController& controller) override;

    PrivacyPolicyWindowController& privacyPolicyWC() const { return *m_privacyPolicyWC; }

private:
    std::shared_ptr<PrivacyPolicyWindowController> m_privacyPolicyWC;
    std::function<void(bool)> m_completion;
};
