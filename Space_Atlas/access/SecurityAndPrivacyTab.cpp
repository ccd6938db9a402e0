/*
 * Gives each privacy tab its settings address, as text or as a checked QUrl.
 */
#include "Space_Atlas/access/SecurityAndPrivacyTab.h"

QString securyAndPrivacyTabUrlString(SecurityAndPrivacyTab tab)
{
    switch (tab) {
    case SecurityAndPrivacyTab::fullDisk:
        return QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles");
    case SecurityAndPrivacyTab::automation:
        return QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Automation");
    }
    // Reached only by a value outside the enum.
    return {};
}

std::optional<QUrl> securyAndPrivacyTabUrl(SecurityAndPrivacyTab tab)
{
    const QUrl url(securyAndPrivacyTabUrlString(tab), QUrl::StrictMode);
    // QUrl accepts relative addresses as valid, so the scheme is tested separately.
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}
