/*
 * Turns each of the two link cases into a web address and a readable description. Both addresses
 * share one host, which is joined in when the program is compiled, so the macro must be a string
 * literal.
 */
#include "VLCommonCocoaControls/VLPrivacyPolicyWindowControllerLinks.h"

QList<VLPrivacyPolicyWindowControllerLinks> VLPrivacyPolicyWindowControllerLinks::allCases()
{
    return { termsConditions, privacyPolicy };
}

std::optional<QUrl> VLPrivacyPolicyWindowControllerLinks::url() const
{
    const QString path
        = m_case == termsConditions ? QStringLiteral("/terms-conditions") : QStringLiteral("/privacy-policy");
    const QUrl url(QStringLiteral("https://" SPACE_ATLAS_SITE_HOST) + path, QUrl::StrictMode);
    // The host is checked separately because a URL can parse and still name no host.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString VLPrivacyPolicyWindowControllerLinks::description() const
{
    return m_case == termsConditions ? QStringLiteral("Terms & Conditions link")
                                     : QStringLiteral("Privacy Policy link");
}
