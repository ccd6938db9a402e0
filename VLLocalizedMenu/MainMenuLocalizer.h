#pragma once

#include "Space_Atlas/textkit/TextBundle.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Retitles the standard items of a menu bar built in code. The package's English
// table "VLMainMenuLocalizable" names the titles it knows (one quoted key first on each
// line); an item with such a title gets the translation of the user's language, else
// the English table's text, with the application's name where the title says
// "AppName". Every other titled item is handed to the caller's block.
class MainMenuLocalizer {
public:
    using CustomItemsLocalizationBlock = std::function<void(QAction*)>;

    static constexpr const char* tableName = "VLMainMenuLocalizable";

    // The package's tables, compiled in under ":/VLLocalizedMenu/strings".
    static std::shared_ptr<const TextBundle> packageBundle();

    // Learns the known titles at once from the bundle's English table.
    explicit MainMenuLocalizer(QString appName, std::shared_ptr<const TextBundle> bundle = packageBundle());

    QString appName() const { return m_appName; }
    const QSet<QString>& localizedStrings() const { return m_localizedStrings; }

    // Retitles the items of `menu` and of all its submenus, depth first; the menu's own
    // title stays. The block replaces the one stored by an earlier call.
    void localizeWithMenu(QMenuBar* menu, CustomItemsLocalizationBlock customItemsLocalizationBlock);
    void localizeWithMenu(QMenu* menu, CustomItemsLocalizationBlock customItemsLocalizationBlock);

private:
    void loadKnownTitles();
    void localizeItems(QWidget* menu);
    QString translatedTitle(const QString& title) const;

    QString m_appName;
    std::shared_ptr<const TextBundle> m_bundle;
    CustomItemsLocalizationBlock m_customItemsLocalizationBlock;
    QSet<QString> m_localizedStrings;
};
