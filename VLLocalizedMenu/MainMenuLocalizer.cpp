#include "VLLocalizedMenu/MainMenuLocalizer.h"

#include "Space_Atlas/textkit/TextFormatter.h"

#include <QAction>
#include <QFile>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringDecoder>

Q_LOGGING_CATEGORY(lcMainMenuLocalizer, "spaceatlas.menu")

namespace {

const QLatin1String kAppNamePlaceholder("AppName");

} // namespace

std::shared_ptr<const TextBundle> MainMenuLocalizer::packageBundle()
{
    static const auto bundle
        = std::make_shared<const TextBundle>(QStringLiteral(":/VLLocalizedMenu/strings"));
    return bundle;
}

MainMenuLocalizer::MainMenuLocalizer(QString appName, std::shared_ptr<const TextBundle> bundle)
    : m_appName(std::move(appName))
    , m_bundle(std::move(bundle))
{
    loadKnownTitles();
}

void MainMenuLocalizer::loadKnownTitles()
{
    const QString path
        = m_bundle->tablePath(QLatin1String(TextBundle::developmentLocalization), QLatin1String(tableName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Not fatal: every titled item then goes to the caller's block unchanged.
        qCWarning(lcMainMenuLocalizer).noquote()
            << "menu strings table missing:" << path << "-" << file.errorString();
        return;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError()) {
        qCWarning(lcMainMenuLocalizer).noquote() << "menu strings table is not UTF-8:" << path;
        return;
    }
    // A key is a quoted run of ASCII letters, full stops, spaces and slashes.
    static const QRegularExpression quotedKey(QStringLiteral("\"[a-zA-Z. /]*\""));
    if (!quotedKey.isValid())
        return;

    const auto lines = QStringView(text).split(u'\n');
    for (QStringView line : lines) {
        // Only a comment opening at the very start of a line is skipped.
        if (line.isEmpty() || line.startsWith(QLatin1String("/*")))
            continue;
        const QRegularExpressionMatch match = quotedKey.match(line);
        if (match.hasMatch())
            m_localizedStrings.insert(match.capturedView().sliced(1).chopped(1).toString());
    }
}

void MainMenuLocalizer::localizeWithMenu(
    QMenuBar* menu, CustomItemsLocalizationBlock customItemsLocalizationBlock)
{
    m_customItemsLocalizationBlock = std::move(customItemsLocalizationBlock);
    if (menu)
        localizeItems(menu);
}

void MainMenuLocalizer::localizeWithMenu(
    QMenu* menu, CustomItemsLocalizationBlock customItemsLocalizationBlock)
{
    m_customItemsLocalizationBlock = std::move(customItemsLocalizationBlock);
    if (menu)
        localizeItems(menu);
}

QString MainMenuLocalizer::translatedTitle(const QString& title) const
{
    const QString table = QLatin1String(tableName);
    const QString english = QLatin1String(TextBundle::developmentLocalization);
    // A partly translated table leaves its missing keys to the English table, so the
    // item keeps a finished title ("About %@" filled in) rather than the raw key.
    std::optional<QString> text = m_bundle->tableValue(m_bundle->chosenLocalization(), table, title);
    if (!text)
        text = m_bundle->tableValue(english, table, title);
    if (!text)
        return title;
    if (!title.contains(kAppNamePlaceholder))
        return *text;
    // "&" would mark a keyboard mnemonic in a menu title; the name shows as written.
    QString name = m_appName;
    name.replace(u'&', QLatin1String("&&"));
    return TextFormatter::format(*text, { name });
}

void MainMenuLocalizer::localizeItems(QWidget* menu)
{
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        const QString title = item->text();
        // Separators and untitled items are left alone, their submenus too.
        if (title.isEmpty())
            continue;
        if (m_localizedStrings.contains(title)) {
            const QString translated = translatedTitle(title);
            item->setText(translated);
            if (QMenu* submenu = item->menu())
                submenu->setTitle(translated);
        } else if (m_customItemsLocalizationBlock) {
            m_customItemsLocalizationBlock(item);
        }
        if (QMenu* submenu = item->menu())
            localizeItems(submenu);
    }
}
