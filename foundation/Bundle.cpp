/*
 * Holds the program's own name, identifier and versions as one map built in, and answers look-ups
 * in it. The named getters build on infoString, most of them through infoStringForBundleKey, which
 * puts "CFBundle" before the suffix; so a missing value reaches the caller as an empty optional,
 * not as empty text.
 */
#include "foundation/Bundle.h"

#include <array>

const Bundle& Bundle::mainBundle()
{
    static const Bundle bundle(QVariantMap {
        { QStringLiteral("CFBundleName"), QStringLiteral("Space Atlas") },
        { QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.velmora.spaceatlas") },
        { QStringLiteral("CFBundleVersion"), QStringLiteral(SPACE_ATLAS_BUILD_NUMBER) },
        { QStringLiteral("CFBundleShortVersionString"), QStringLiteral(SPACE_ATLAS_VERSION) },
    });
    return bundle;
}

std::optional<QString> Bundle::infoString(const QString& key) const
{
    const QVariant value = m_info.value(key);
    // A missing key gives an invalid QVariant, so it fails this test just as a number or a list
    // does; nothing is converted to text.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QString> Bundle::infoStringForBundleKey(const QString& suffix) const
{
    return infoString(QStringLiteral("CFBundle") + suffix);
}

std::optional<QString> Bundle::bundleName() const
{
    return infoStringForBundleKey(QStringLiteral("Name"));
}

std::optional<QString> Bundle::bundleVersion() const
{
    return infoStringForBundleKey(QStringLiteral("Version"));
}

std::optional<QString> Bundle::shortVersionString() const
{
    return infoString(QStringLiteral("CFBundleShortVersionString"));
}

std::optional<QString> Bundle::appNameWithRemovedProSuffix() const
{
    const std::optional<QString> name = bundleName();
    if (!name)
        return std::nullopt;
    static const std::array<QString, 3> suffixes { QStringLiteral(" PRO"), QStringLiteral(" Pro"),
        QStringLiteral(" pro") };
    for (const QString& suffix : suffixes) {
        // A name that is nothing but the suffix stays whole, so the result is never empty through
        // the cut. The first match returns, so "Maps Pro Pro" gives "Maps Pro".
        if (name->endsWith(suffix, Qt::CaseSensitive) && suffix.size() < name->size())
            return name->chopped(suffix.size());
    }
    return name;
}
