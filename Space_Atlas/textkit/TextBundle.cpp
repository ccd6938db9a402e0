/*
 * Picks one localization folder for the bundle and answers text lookups from its tables.
 * localizedString() settles the localization through chosenLocalization(), then tableValue() gets
 * the table from the cache in table(), which loads it on first use. Any miss along the way ends as
 * an empty optional and so as the caller's English text. Two process-wide slots, guarded by their
 * own lock, hold the shared bundles.
 */
#include "Space_Atlas/textkit/TextBundle.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTextBundle, "spaceatlas.texts")

namespace {

const QLatin1String kLprojSuffix(".lproj");

QString normalizedLanguage(QString tag)
{
    return tag.replace(u'_', u'-').toLower();
}

std::mutex& sharedLock()
{
    // Function-local statics are built on first call, so other static initialisers can already use
    // the lock and the slots.
    static std::mutex lock;
    return lock;
}

std::shared_ptr<const TextBundle>& sharedSlot(TextBundle::Shared which)
{
    static std::shared_ptr<const TextBundle> main;
    static std::shared_ptr<const TextBundle> package;
    return which == TextBundle::Shared::Main ? main : package;
}

QString sharedRoot(TextBundle::Shared which)
{
    return which == TextBundle::Shared::Main ? QStringLiteral(":/strings")
                                             : QStringLiteral(":/VLCommonCocoaControls/strings");
}

} // namespace

TextBundle::TextBundle(QString root, QStringList preferredLanguages)
    : m_root(std::move(root))
    , m_preferredLanguages(std::move(preferredLanguages))
{
}

std::shared_ptr<const TextBundle> TextBundle::shared(Shared which)
{
    std::lock_guard guard(sharedLock());
    // A reference to the slot itself, so it may only be touched while the guard is held.
    auto& slot = sharedSlot(which);
    if (!slot)
        slot = std::make_shared<const TextBundle>(sharedRoot(which));
    return slot;
}

std::shared_ptr<const TextBundle> TextBundle::replaceShared(
    Shared which, std::shared_ptr<const TextBundle> bundle)
{
    std::lock_guard guard(sharedLock());
    auto& slot = sharedSlot(which);
    // After the swap `bundle` holds the previous one, null if shared() never made it. Putting a
    // null in makes the next shared() build the default bundle again.
    std::swap(slot, bundle);
    return bundle;
}

QStringList TextBundle::localizations() const
{
    QStringList result;
    const auto folders
        = QDir(m_root).entryList({ QStringLiteral("*.lproj") }, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders)
        result.append(folder.chopped(kLprojSuffix.size()));
    return result;
}

QString TextBundle::chooseLocalization() const
{
    const QStringList shipped = localizations();
    // Compares without regard to case or "_" versus "-", but returns the folder's own spelling,
    // which tablePath() needs to hit the real folder.
    auto find = [&](const QString& language) -> QString {
        for (const QString& candidate : shipped) {
            if (normalizedLanguage(candidate) == normalizedLanguage(language))
                return candidate;
        }
        return {};
    };
    const QStringList preferred
        = m_preferredLanguages.isEmpty() ? QLocale::system().uiLanguages() : m_preferredLanguages;
    for (const QString& language : preferred) {
        // "pt-BR" first as it is, then as plain "pt".
        QString match = find(language);
        // Only the wanted tag is shortened, never the folder's: "pt_PT" finds a "pt" folder, but
        // not "pt-BR".
        if (match.isEmpty())
            match = find(normalizedLanguage(language).section(u'-', 0, 0));
        if (!match.isEmpty())
            return match;
    }
    return find(QLatin1String(developmentLocalization));
}

QString TextBundle::chosenLocalization() const
{
    // Threads that arrive together wait for one choice; afterwards m_chosen no longer changes, so
    // it is read without a lock.
    std::call_once(m_chooseOnce, [this] { m_chosen = chooseLocalization(); });
    return m_chosen;
}

QString TextBundle::tablePath(const QString& localization, const QString& table) const
{
    return m_root + u'/' + localization + kLprojSuffix + u'/' + table + QLatin1String(".strings");
}

std::shared_ptr<const StringsTable> TextBundle::table(const QString& localization, const QString& name) const
{
    const QString cacheKey = localization + u'/' + name;
    // Held through the load as well, so two threads asking for the same table parse it once.
    std::lock_guard guard(m_tablesLock);
    const auto it = m_tables.constFind(cacheKey);
    if (it != m_tables.constEnd())
        return *it;

    std::shared_ptr<const StringsTable> loaded;
    const QString path = tablePath(localization, name);
    if (QFileInfo::exists(path)) {
        QString error;
        if (auto parsed = StringsTable::load(path, &error))
            loaded = std::make_shared<const StringsTable>(std::move(*parsed));
        else
            qCWarning(lcTextBundle).noquote() << "ignoring strings table" << path << "-" << error;
    }
    // Also stores the null of a missing or malformed table, so the disk is not asked again and the
    // warning appears once.
    m_tables.insert(cacheKey, loaded);
    return loaded;
}

std::optional<QString> TextBundle::tableValue(
    const QString& localization, const QString& table, const QString& key) const
{
    // Without this an empty name would look for a folder called just ".lproj".
    if (localization.isEmpty())
        return std::nullopt;
    // The shared pointer keeps the table usable after table() has released its lock.
    const auto strings = this->table(localization, table);
    return strings ? strings->value(key) : std::nullopt;
}

QString TextBundle::localizedString(const QString& key, const QString& english, const QString& table) const
{
    return tableValue(chosenLocalization(), table, key).value_or(english);
}
