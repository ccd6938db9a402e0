#pragma once

#include "platform/UserDefaults.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The distribution sub-ID: a short text a distributor builds into the application. Once
// seen it is remembered in the user defaults, so a later build without it still reports it.
class BundleSubIDManager {
public:
    static inline const QString kDefaultsKey = QStringLiteral("VLBundleSubID");

    // Loaded on first use (once, from any thread), then kept in memory.
    static std::optional<QString> currentSubId();
    // Replaces the value in memory only.
    static void setCurrentSubId(std::optional<QString> subId);

    static std::optional<QString> subIdForNewsUsage() { return currentSubId(); }
    static std::optional<QString> subId() { return currentSubId(); }
    static std::optional<QString> subIdForUserDisplay() { return currentSubId(); }
    static void setSubId(std::optional<QString> subId) { setCurrentSubId(std::move(subId)); }

    // The sub-ID of `info` when it is non-empty text (and then remembered in `defaults`),
    // else the remembered one.
    static std::optional<QString> loadSubId(const QVariantMap& info, platform::UserDefaults& defaults);
};
