#pragma once

#include "foundation/gui/DescribedLink.h"

#include <QList>

// The two pages of the maker's web site that the privacy-policy window links to.
class VLPrivacyPolicyWindowControllerLinks : public DescribedLink {
public:
    enum Case : int { termsConditions = 0, privacyPolicy = 1 };

    VLPrivacyPolicyWindowControllerLinks(Case linkCase)
        : m_case(linkCase)
    {
    }
    static QList<VLPrivacyPolicyWindowControllerLinks> allCases();

    Case linkCase() const { return m_case; }
    // None when the address does not parse.
    std::optional<QUrl> url() const override;
    QString description() const override;

private:
    Case m_case;
};
