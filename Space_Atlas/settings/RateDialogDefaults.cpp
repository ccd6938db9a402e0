/*
 * Gives access to the application's settings in two ways. Eight boolean settings each have a
 * CachedDefaultsValue, which holder() makes on first use from the setting's row in kSettings and
 * then hands to the three accessors of that setting. The accessors that take a key, and the two
 * settings with a key constant below, go straight to m_defaults on each call. The defaults object
 * is held by reference, so it must outlive this one.
 */
#include "Space_Atlas/settings/RateDialogDefaults.h"

namespace {

// One row per cached setting, found by using the enumerator as the index; nothing checks that the
// two agree. A new setting needs its enumerator before SettingCount and its row at the same
// position.
struct SettingDefinition {
    // Saved values are found by this exact spelling, so changing a key leaves what was stored
    // under the old one unread.
    const char* key;
    bool defaultValue;
};

// In the order of the Setting enumeration.
constexpr SettingDefinition kSettings[] = {
    { "PlaySound", true },
    { "PlayFinishSound", true },
    { "ShowHint", true },
    { "ForceShowHint", false },
    { "SuppressSomeFoldersNotScannedAlert", false },
    { "ShowCleanPergeableSpaceAlert", true },
    { "AllowRemovingHiddenFiles", false },
    { "NeedShowNewsAutomatically", true },
};

// Getter and setter share each of these constants, so both use the same key. Neither setting has a
// row in kSettings or a cached value.
const QString kAttachProfileReportKey = QStringLiteral("isNeedToAttachProfileReport");
const QString kSendAnonymousDataKey = QStringLiteral("ga_sendAnonymousData");

} // namespace

// The local static is built on the first call, once even when threads race for it. Callers here
// share one set of cached values; a separately constructed object has its own.
RateDialogDefaults& RateDialogDefaults::standard()
{
    static RateDialogDefaults defaults(platform::UserDefaults::standard());
    return defaults;
}

RateDialogDefaults::RateDialogDefaults(platform::UserDefaults& defaults)
    : m_defaults(defaults)
{
}

// Returns the setting's cached value, creating it on the first call. The reference stays good as
// long as this object lives, because the pointer is not replaced after that. SettingCount is not a
// valid argument: it lies one past the end of both arrays.
CachedDefaultsValue& RateDialogDefaults::holder(Setting setting)
{
    Holder& holder = m_holders[setting];
    // Each setting has its own flag, so creating one does not hold up threads that ask for
    // another. If the creation throws, the flag stays unset and the next call tries again.
    std::call_once(holder.once, [&] {
        // For example, ForceShowHint is 3, which picks the fourth row: key "ForceShowHint",
        // default false.
        const SettingDefinition& definition = kSettings[setting];
        holder.value = CachedDefaultsValue::create(
            QLatin1String(definition.key), QVariant(definition.defaultValue), m_defaults);
    });
    return *holder.value;
}

// The pattern of all eight groups: the first accessor returns the cached object itself, the second
// its current value, and the third saves through the same object. Even a read may create the
// object, which is why none of them is const.
CachedDefaultsValue& RateDialogDefaults::cachedPlaySoundBySelection()
{
    return holder(PlaySound);
}
bool RateDialogDefaults::playSoundBySelection()
{
    return holder(PlaySound).getBoolValue();
}
void RateDialogDefaults::setPlaySoundBySelection(bool value)
{
    holder(PlaySound).saveBoolValue(value);
}

CachedDefaultsValue& RateDialogDefaults::cachedPlaySoundOnTheFinishOfScanning()
{
    return holder(PlayFinishSound);
}
bool RateDialogDefaults::playSoundOnTheFinishOfScanning()
{
    return holder(PlayFinishSound).getBoolValue();
}
void RateDialogDefaults::setPlaySoundOnTheFinishOfScanning(bool value)
{
    holder(PlayFinishSound).saveBoolValue(value);
}

CachedDefaultsValue& RateDialogDefaults::cachedShowHintForSelectedItem()
{
    return holder(ShowHint);
}
bool RateDialogDefaults::showHintForSelectedItem()
{
    return holder(ShowHint).getBoolValue();
}
void RateDialogDefaults::setShowHintForSelectedItem(bool value)
{
    holder(ShowHint).saveBoolValue(value);
}

// Stored separately from showHintForSelectedItem, which uses ShowHint; neither accessor looks at
// the other's setting.
CachedDefaultsValue& RateDialogDefaults::cachedShowRegularHint()
{
    return holder(ForceShowHint);
}
bool RateDialogDefaults::showRegularHint()
{
    return holder(ForceShowHint).getBoolValue();
}
void RateDialogDefaults::setShowRegularHint(bool value)
{
    holder(ForceShowHint).saveBoolValue(value);
}

CachedDefaultsValue& RateDialogDefaults::cachedSuppressSomeFoldersNotScannedAlert()
{
    return holder(SuppressSomeFoldersNotScannedAlert);
}
bool RateDialogDefaults::suppressSomeFoldersNotScannedAlert()
{
    return holder(SuppressSomeFoldersNotScannedAlert).getBoolValue();
}
void RateDialogDefaults::setSuppressSomeFoldersNotScannedAlert(bool value)
{
    holder(SuppressSomeFoldersNotScannedAlert).saveBoolValue(value);
}

CachedDefaultsValue& RateDialogDefaults::cachedShowCleanPurgeableSpaceAlert()
{
    return holder(ShowCleanPurgeableSpaceAlert);
}
bool RateDialogDefaults::showCleanPurgeableSpaceAlert()
{
    return holder(ShowCleanPurgeableSpaceAlert).getBoolValue();
}
void RateDialogDefaults::setShowCleanPurgeableSpaceAlert(bool value)
{
    holder(ShowCleanPurgeableSpaceAlert).saveBoolValue(value);
}

CachedDefaultsValue& RateDialogDefaults::cachedAllowRemovingHiddenFiles()
{
    return holder(AllowRemovingHiddenFiles);
}
bool RateDialogDefaults::allowRemovingHiddenFiles()
{
    return holder(AllowRemovingHiddenFiles).getBoolValue();
}
void RateDialogDefaults::setAllowRemovingHiddenFiles(bool value)
{
    holder(AllowRemovingHiddenFiles).saveBoolValue(value);
}

// Unlike its neighbours this has no "cached" in its name: it returns the object, and the plain
// bool comes from isNeedShowNewsAutomatically().
CachedDefaultsValue& RateDialogDefaults::needShowNewsAutomatically()
{
    return holder(NeedShowNewsAutomatically);
}
bool RateDialogDefaults::isNeedShowNewsAutomatically()
{
    return holder(NeedShowNewsAutomatically).getBoolValue();
}
void RateDialogDefaults::setIsNeedShowNewsAutomatically(bool value)
{
    holder(NeedShowNewsAutomatically).saveBoolValue(value);
}

// The default stands in only when no unsigned value can be had; a stored 0 comes back as 0.
quint64 RateDialogDefaults::getUnsignedLongLongValueForKey(const QString& key, quint64 defaultValue) const
{
    return CachedDefaultsValue::unsignedValue(CachedDefaultsValue::objectForKey(m_defaults, key))
        .value_or(defaultValue);
}

bool RateDialogDefaults::getBoolValueForKey(const QString& key, bool defaultValue) const
{
    const auto value = CachedDefaultsValue::objectForKey(m_defaults, key);
    // Without this check QVariant would convert a stored text by its own rules, and "no" would
    // read as true. It also covers the missing key, so the value is dereferenced only when there
    // is one.
    if (!CachedDefaultsValue::isNumber(value))
        return defaultValue;
    return value->toBool();
}

QStringList RateDialogDefaults::getArrayValueForKey(const QString& key, const QStringList& defaultValue) const
{
    return m_defaults.stringListForKey(key).value_or(defaultValue);
}

QVariantMap RateDialogDefaults::getDictionaryValueForKey(
    const QString& key, const QVariantMap& defaultValue) const
{
    return m_defaults.dictionaryForKey(key).value_or(defaultValue);
}

void RateDialogDefaults::saveUnsignedLongLongValue(quint64 value, const QString& key)
{
    m_defaults.setUnsignedInteger(key, value);
    // Must follow the set, or the file would be written without the new value. Each save writes
    // once, so a series of saves writes as many times.
    m_defaults.synchronize();
}

void RateDialogDefaults::saveBoolValue(bool value, const QString& key)
{
    m_defaults.setBool(key, value);
    m_defaults.synchronize();
}

void RateDialogDefaults::saveArrayValue(const QStringList& value, const QString& key)
{
    m_defaults.setStringList(key, value);
    m_defaults.synchronize();
}

void RateDialogDefaults::saveDictionaryValue(const QVariantMap& value, const QString& key)
{
    m_defaults.setDictionary(key, value);
    m_defaults.synchronize();
}

bool RateDialogDefaults::isNeedToAttachProfileReport() const
{
    // Goes through the number check, so a stored value of another kind also reads as true.
    return getBoolValueForKey(kAttachProfileReportKey, true);
}

void RateDialogDefaults::setIsNeedToAttachProfileReport(bool value)
{
    // Sets the value without synchronize(), unlike saveBoolValue().
    m_defaults.setBool(kAttachProfileReportKey, value);
}

bool RateDialogDefaults::sendAnonymousData() const
{
    // Asks the defaults directly, so the number check of getBoolValueForKey() does not apply here.
    return m_defaults.boolForKey(kSendAnonymousDataKey, true);
}

void RateDialogDefaults::setSendAnonymousData(bool value)
{
    m_defaults.setBool(kSendAnonymousDataKey, value);
}
