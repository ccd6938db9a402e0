#pragma once

#include "Space_Atlas/textkit/StringsTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>

// A folder of localizations ("<root>/<lang>.lproj/<Table>.strings") from which the
// text classes read their tables. The localization is chosen once: the first of the
// user's preferred languages that the folder ships, else English. A lookup reads only
// that localization's table; a missing table or key yields the caller's English text,
// never another language's. Tables are parsed once and kept; safe from any thread.
class TextBundle {
public:
    enum class Shared {
        Main, // the application's own tables
        CommonControlsPackage, // the tables of the common-controls package
    };

    static constexpr const char* developmentLocalization = "en";

    // `preferredLanguages` empty: the user's UI languages (LANGUAGE, LC_*, LANG).
    explicit TextBundle(QString root, QStringList preferredLanguages = {});

    // The bundle of `which`, made on first use. replaceShared() swaps it (tests point
    // the text classes at fixture tables) and returns the one it replaced.
    static std::shared_ptr<const TextBundle> shared(Shared which);
    static std::shared_ptr<const TextBundle> replaceShared(
        Shared which, std::shared_ptr<const TextBundle> bundle);

    QString root() const { return m_root; }
    // The shipped localizations (folder names without ".lproj").
    QStringList localizations() const;
    // The localization that lookups read, or empty when none matches and the bundle
    // ships no English either.
    QString chosenLocalization() const;

    // The value of `key` in the chosen localization's `table`, else `english`.
    QString localizedString(const QString& key, const QString& english, const QString& table) const;
    // The raw value of `key` in one localization's table, if the table has it.
    std::optional<QString> tableValue(
        const QString& localization, const QString& table, const QString& key) const;
    // Path of a table file (it may not exist).
    QString tablePath(const QString& localization, const QString& table) const;

private:
    std::shared_ptr<const StringsTable> table(const QString& localization, const QString& name) const;
    QString chooseLocalization() const;

    QString m_root;
    QStringList m_preferredLanguages;

    mutable std::once_flag m_chooseOnce;
    mutable QString m_chosen;
    mutable std::mutex m_tablesLock;
    // Keyed by "<lang>/<table>"; a null entry remembers a missing or broken table.
    mutable QHash<QString, std::shared_ptr<const StringsTable>> m_tables;
};
