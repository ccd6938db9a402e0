#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// An application bundle's information values ("CFBundleName", "CFBundleVersion", ...).
// The main bundle's values are fixed when the program is built.
class Bundle {
public:
    explicit Bundle(QVariantMap infoDictionary)
        : m_info(std::move(infoDictionary))
    {
    }

    // The application's own values: name, identifier and versions.
    static const Bundle& mainBundle();

    const QVariantMap& infoDictionary() const { return m_info; }

    // The value under "CFBundle" + suffix when it is text.
    std::optional<QString> infoStringForBundleKey(const QString& suffix) const;
    // The value under `key` when it is text.
    std::optional<QString> infoString(const QString& key) const;

    std::optional<QString> bundleName() const;
    std::optional<QString> bundleVersion() const;
    std::optional<QString> shortVersionString() const;
    // The name without one trailing " PRO", " Pro" or " pro" ("Maps Pro" gives "Maps").
    std::optional<QString> appNameWithRemovedProSuffix() const;

private:
    QVariantMap m_info;
};
