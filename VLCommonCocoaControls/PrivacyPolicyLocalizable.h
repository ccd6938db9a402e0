#pragma once

#include <QString>

// Texts of the privacy-policy window, read from the common-controls package's tables.
class PrivacyPolicyLocalizable {
public:
    PrivacyPolicyLocalizable() = delete;

    static QString quit();
    static QString accept();
    // Tagged: "privacyPolicyLinkTag" and "termsOfServiceLinkTag" mark the two links.
    static QString descriptionText();
};
