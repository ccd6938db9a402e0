#pragma once

#include <memory>

class MarkupBridge;
class VLPrivacyPolicyWindowController;

// Makes the privacy-policy window with the application's look.
class PrivacyPolicyFactory {
public:
    PrivacyPolicyFactory() = delete;

    static std::shared_ptr<VLPrivacyPolicyWindowController> generatePrivacyPolicy();
    // The description: caption text, centred, with the two link phrases in the link colour
    // and linked when both addresses can be made.
    static std::shared_ptr<MarkupBridge> makeDescriptionTextStyle();
};
