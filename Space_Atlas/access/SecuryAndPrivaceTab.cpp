/*
 * Does the address lookup for the SecuryAndPrivaceTab enum, with the parsed form returned only
 * when it is usable.
 */
#include "Space_Atlas/access/SecuryAndPrivaceTab.h"

QString securyAndPrivaceTabUrlString(SecuryAndPrivaceTab tab)
{
    switch (tab) {
    case SecuryAndPrivaceTab::fullDisk:
        return QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles");
    case SecuryAndPrivaceTab::automation:
        return QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Automation");
    }
    return {};
}

std::optional<QUrl> securyAndPrivaceTabUrl(SecuryAndPrivaceTab tab)
{
    // Strict mode rejects malformed text where the default tolerant mode would try to correct it.
    const QUrl url(securyAndPrivaceTabUrlString(tab), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}
