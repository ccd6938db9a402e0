#pragma once

#include "Space_Atlas/settings/CachedDefaultsValue.h"

#include <array>
#include <memory>
#include <mutex>

// The application's settings on top of the user defaults. Every component reads and
// changes them only through these accessors, never by raw key. The eight cached
// settings are read once per run, on first use; the other accessors read and write
// the defaults on every call.
class RateDialogDefaults {
public:
    // The accessors on the process's standard defaults.
    static RateDialogDefaults& standard();
    explicit RateDialogDefaults(platform::UserDefaults& defaults);

    CachedDefaultsValue& cachedPlaySoundBySelection();
    bool playSoundBySelection();
    void setPlaySoundBySelection(bool value);

    CachedDefaultsValue& cachedPlaySoundOnTheFinishOfScanning();
    bool playSoundOnTheFinishOfScanning();
    void setPlaySoundOnTheFinishOfScanning(bool value);

    CachedDefaultsValue& cachedShowHintForSelectedItem();
    bool showHintForSelectedItem();
    void setShowHintForSelectedItem(bool value);

    CachedDefaultsValue& cachedShowRegularHint();
    bool showRegularHint();
    void setShowRegularHint(bool value);

    CachedDefaultsValue& cachedSuppressSomeFoldersNotScannedAlert();
    bool suppressSomeFoldersNotScannedAlert();
    void setSuppressSomeFoldersNotScannedAlert(bool value);

    CachedDefaultsValue& cachedShowCleanPurgeableSpaceAlert();
    bool showCleanPurgeableSpaceAlert();
    void setShowCleanPurgeableSpaceAlert(bool value);

    CachedDefaultsValue& cachedAllowRemovingHiddenFiles();
    bool allowRemovingHiddenFiles();
    void setAllowRemovingHiddenFiles(bool value);

    CachedDefaultsValue& needShowNewsAutomatically();
    bool isNeedShowNewsAutomatically();
    void setIsNeedShowNewsAutomatically(bool value);

    // Uncached typed accessors; a missing key or a value of another kind answers the default.
    // A save writes the defaults' file at once.
    quint64 getUnsignedLongLongValueForKey(const QString& key, quint64 defaultValue) const;
    bool getBoolValueForKey(const QString& key, bool defaultValue) const;
    QStringList getArrayValueForKey(const QString& key, const QStringList& defaultValue) const;
    QVariantMap getDictionaryValueForKey(const QString& key, const QVariantMap& defaultValue) const;
    void saveUnsignedLongLongValue(quint64 value, const QString& key);
    void saveBoolValue(bool value, const QString& key);
    void saveArrayValue(const QStringList& value, const QString& key);
    void saveDictionaryValue(const QVariantMap& value, const QString& key);

    // Whether the support e-mail carries the system profile; yes until the user says no.
    bool isNeedToAttachProfileReport() const;
    void setIsNeedToAttachProfileReport(bool value);

    // Whether anonymous usage data may be sent; yes until the user says no. Stored without
    // writing the file at once.
    bool sendAnonymousData() const;
    void setSendAnonymousData(bool value);

private:
    enum Setting {
        PlaySound,
        PlayFinishSound,
        ShowHint,
        ForceShowHint,
        SuppressSomeFoldersNotScannedAlert,
        ShowCleanPurgeableSpaceAlert,
        AllowRemovingHiddenFiles,
        NeedShowNewsAutomatically,
        SettingCount
    };
    struct Holder {
        std::once_flag once;
        std::unique_ptr<CachedDefaultsValue> value;
    };

    CachedDefaultsValue& holder(Setting setting);

    platform::UserDefaults& m_defaults;
    std::array<Holder, SettingCount> m_holders;
};
