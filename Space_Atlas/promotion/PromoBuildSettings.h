#pragma once

#include <QString>

// Addresses and identity values fixed by the build (see the root CMakeLists.txt).
namespace PromoBuildSettings {

inline QString siteBase()
{
    return QStringLiteral("https://" SPACE_ATLAS_SITE_HOST);
}
// Empty when the build names no download host: then no feed has an address.
inline QString downloadServerBase()
{
    const QString host = QStringLiteral(SPACE_ATLAS_DOWNLOAD_HOST);
    return host.isEmpty() ? QString() : QStringLiteral("https://") + host;
}
inline QString storePageAddress()
{
    return QStringLiteral(SPACE_ATLAS_STORE_PAGE_URL);
}
inline QString bundleSubId()
{
    return QStringLiteral(SPACE_ATLAS_BUNDLE_SUB_ID);
}
// The one recipient of the support e-mail, at the maker's domain.
inline QString supportEmailAddress()
{
    QString host = QStringLiteral(SPACE_ATLAS_SITE_HOST);
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return QStringLiteral("support@") + host;
}
// The sub-ID of the reseller feeds listed among the promotion links.
inline QString resellerSubId()
{
    return QStringLiteral("reseller1");
}

} // namespace PromoBuildSettings
