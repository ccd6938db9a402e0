#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The application's information dictionary: the main bundle's name, identifier and
// versions, with the optional distribution sub-ID of the build, under the usual bundle keys.
namespace MainBundleInfo {

inline const QString kNameKey = QStringLiteral("CFBundleName");
inline const QString kIdentifierKey = QStringLiteral("CFBundleIdentifier");
inline const QString kShortVersionKey = QStringLiteral("CFBundleShortVersionString");
inline const QString kVersionKey = QStringLiteral("CFBundleVersion");
inline const QString kSubIdKey = QStringLiteral("VLBundleSubID");

QVariantMap infoDictionary();
// The entry when it is text, else none.
std::optional<QString> stringForKey(const QVariantMap& info, const QString& key);

} // namespace MainBundleInfo
