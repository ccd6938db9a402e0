/*
 * Builds string tables on disk under two separate roots and swaps bundles that read them in for
 * the shared ones. A test first writes its tables, then installs, then runs the code that looks
 * texts up. Destruction puts the earlier bundles back.
 */
#pragma once

#include "Space_Atlas/textkit/TextBundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// Fixture strings tables in a temporary folder, installed as the shared main and
// package bundles for the fixture's lifetime (the real tables come back afterwards).
class TextTablesFixture {
public:
    explicit TextTablesFixture(QStringList preferredLanguages = { QStringLiteral("de") })
        : m_preferred(std::move(preferredLanguages))
    {
        QDir().mkpath(root(TextBundle::Shared::Main));
        QDir().mkpath(root(TextBundle::Shared::CommonControlsPackage));
    }

    ~TextTablesFixture()
    {
        // Without an install nothing was saved, and restoring would put null pointers in place of
        // the shared bundles. This body runs before the members are destroyed, so the shared
        // bundles are switched back while the temporary folder still exists.
        if (m_installed) {
            TextBundle::replaceShared(TextBundle::Shared::Main, m_savedMain);
            TextBundle::replaceShared(TextBundle::Shared::CommonControlsPackage, m_savedPackage);
        }
    }

    QString root(TextBundle::Shared which) const
    {
        return m_dir.path() + (which == TextBundle::Shared::Main ? "/main" : "/package");
    }

    void write(
        TextBundle::Shared which, const QString& language, const QString& table, const QByteArray& content)
    {
        const QString folder = root(which) + '/' + language + ".lproj";
        QDir().mkpath(folder);
        QFile file(folder + '/' + table + ".strings");
        // Truncating means a second write of the same table replaces its content instead of
        // leaving a longer old tail.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }
    void write(const QString& language, const QString& table, const QByteArray& content)
    {
        write(TextBundle::Shared::Main, language, table, content);
    }

    // Call after writing: bundles keep the tables they have read.
    void install()
    {
        installBundles(std::make_shared<const TextBundle>(root(TextBundle::Shared::Main), m_preferred),
            std::make_shared<const TextBundle>(root(TextBundle::Shared::CommonControlsPackage), m_preferred));
    }

    void installBundles(std::shared_ptr<const TextBundle> main, std::shared_ptr<const TextBundle> package)
    {
        auto savedMain = TextBundle::replaceShared(TextBundle::Shared::Main, main);
        auto savedPackage = TextBundle::replaceShared(TextBundle::Shared::CommonControlsPackage, package);
        // A test may install more than once. Saving on the first call alone keeps the real
        // bundles; a later call gets back the fixture's own bundles, which must not be restored at
        // the end.
        if (!m_installed) {
            m_savedMain = savedMain;
            m_savedPackage = savedPackage;
        }
        m_installed = true;
    }

private:
    QTemporaryDir m_dir;
    QStringList m_preferred;
    bool m_installed = false;
    std::shared_ptr<const TextBundle> m_savedMain;
    std::shared_ptr<const TextBundle> m_savedPackage;
};
