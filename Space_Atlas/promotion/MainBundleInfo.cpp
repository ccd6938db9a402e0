#include "Space_Atlas/promotion/MainBundleInfo.h"

#include "Space_Atlas/promotion/PromoBuildSettings.h"

namespace MainBundleInfo {

QVariantMap infoDictionary()
{
    QVariantMap info {
        { kNameKey, QStringLiteral("Space Atlas") },
        { kIdentifierKey, QStringLiteral("com.velmora.spaceatlas") },
        { kShortVersionKey, QStringLiteral(SPACE_ATLAS_VERSION) },
        { kVersionKey, QStringLiteral(SPACE_ATLAS_BUILD_NUMBER) },
    };
    if (!PromoBuildSettings::bundleSubId().isEmpty())
        info.insert(kSubIdKey, PromoBuildSettings::bundleSubId());
    return info;
}

std::optional<QString> stringForKey(const QVariantMap& info, const QString& key)
{
    const auto it = info.constFind(key);
    if (it == info.constEnd() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

} // namespace MainBundleInfo
