/*
 * Translates menus with tables written to a temporary folder and checks the titles that result.
 * The English table supplies the keys, read line by line, while the chosen language supplies the
 * translations and English fills the gaps. Titled items that are no keys go to a callback, which
 * the fixture uses to record what was visited and in which order. Since titles are matched by
 * their present text, a second pass sees the translated titles as unknown.
 */
#include "VLLocalizedMenu/MainMenuLocalizer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// Each line is a case of its own for the key search, so the line breaks and the indentation
// matter.
const char* const englishTable = R"(/* Standard items. "Commented" = "Out"; */
 /* "Indented" = "comment"; */
"About AppName" = "About %@";
"Quit AppName" = "Quit %@";
"Hide Others" = "Hide Others";
"Services" = "Services";
"Window" = "Window";
"Item 2" = "Punkt";
"Don't" = "skip";
    "Spaced key" = "x";
"Help/Search. Now" = "y";

/* a line that opens with a comment gives no key: */ "Undo" = "Undo";
)";

// A bundle folder with the menu tables in the given languages.
class MenuTables {
public:
    // Writes the table to <language>.lproj below the folder. The file closes when this returns, so
    // its content is on disk before a bundle reads it.
    void write(const QString& language, const QByteArray& content)
    {
        const QString folder = m_dir.path() + '/' + language + ".lproj";
        QDir().mkpath(folder);
        QFile file(folder + "/VLMainMenuLocalizable.strings");
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    // Names a single language, but the bundle points at the common folder, where the English table
    // lies beside the others.
    std::shared_ptr<const TextBundle> bundle(const QString& language) const
    {
        return std::make_shared<const TextBundle>(m_dir.path(), QStringList { language });
    }

private:
    // Deletes the folder when it is destroyed, so the tables must outlive any reading through a
    // bundle.
    QTemporaryDir m_dir;
};

// One entry per action, so separators and untitled submenus appear as empty strings in the
// expected lists.
QStringList titles(QWidget* menu)
{
    QStringList result;
    for (QAction* item : menu->actions())
        result << item->text();
    return result;
}

TEST(MainMenuLocalizer, LearnsItsKeysFromTheEnglishTableLineByLine)
{
    MenuTables tables;
    tables.write("en", englishTable);
    const MainMenuLocalizer localizer("Space Atlas", tables.bundle("en"));
    const QSet<QString> expected {
        "Indented", // an indented comment is not skipped: its first quoted run counts
        "About AppName", "Quit AppName", "Hide Others", "Services", "Window",
        "Punkt", // the key holds a digit, so the quoted value on the line is taken
        "skip", // the same for an apostrophe
        "Spaced key", "Help/Search. Now",
        // "Commented" and "Undo" stand on lines that open with a comment.
    };
    EXPECT_EQ(localizer.localizedStrings(), expected);
}

class LocalizedMenuBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        tables.write("en", englishTable);
        // Has no entry for "Quit AppName", which brings in the English text. Several entries share
        // a line here, which does no harm because the keys come from the English table.
        tables.write("de", R"("About AppName" = "Über %@"; "Services" = "Dienste"; "Window" = "Fenster";
"Hide Others" = "Andere ausblenden";)");

        app = bar.addMenu("Space Atlas");
        app->addAction("About AppName");
        app->addSeparator();
        services = app->addMenu("Services");
        services->addAction("Custom service");
        // An untitled item is skipped with everything below it.
        auto* untitled = new QMenu(app);
        // A known key on purpose: if it stays untranslated, the whole submenu was passed over.
        untitled->addAction("Hide Others");
        app->addMenu(untitled);
        app->addAction("Hide Others");
        app->addAction("Check AppName Updates");
        app->addAction("Quit AppName");
        window = bar.addMenu("Window");
        hiddenItems = untitled;
    }

    void localize(MainMenuLocalizer& localizer)
    {
        // Emptied before each pass, so a second pass shows only its own items.
        handed.clear();
        localizer.localizeWithMenu(&bar, [this](QAction* item) { handed << item->text(); });
    }

    MenuTables tables;
    QMenuBar bar;
    QMenu* app = nullptr;
    QMenu* services = nullptr;
    QMenu* window = nullptr;
    QMenu* hiddenItems = nullptr;
    QStringList handed;
};

TEST_F(LocalizedMenuBar, TranslatesKnownTitlesAndHandsTheRestToTheBlock)
{
    MainMenuLocalizer localizer("Space Atlas", tables.bundle("de"));
    localize(localizer);

    // The first empty title is the separator and the second the untitled submenu. "Über %@"
    // becomes "Über Space Atlas" as the name takes the placeholder.
    EXPECT_EQ(titles(app),
        QStringList({ QString::fromUtf8("Über Space Atlas"), "", "Dienste", "", "Andere ausblenden",
            "Check AppName Updates",
            // Missing from the German table: the English table's text.
            "Quit Space Atlas" }));
    EXPECT_EQ(services->title(), "Dienste");
    EXPECT_EQ(window->title(), "Fenster");
    EXPECT_EQ(app->title(), "Space Atlas");
    EXPECT_EQ(titles(hiddenItems), QStringList({ "Hide Others" }));
    // Depth first, in menu order; only titled items that are no keys.
    EXPECT_EQ(handed, QStringList({ "Space Atlas", "Custom service", "Check AppName Updates" }));
}

TEST_F(LocalizedMenuBar, ASecondPassFindsNoKeysAmongTranslatedTitles)
{
    MainMenuLocalizer localizer("Space Atlas", tables.bundle("de"));
    localize(localizer);
    localize(localizer);
    // "Dienste" and the other translations are no longer keys, so they are handed over with their
    // text unchanged. Only the untitled branch is still absent.
    EXPECT_EQ(handed,
        QStringList({ "Space Atlas", QString::fromUtf8("Über Space Atlas"), "Dienste", "Custom service",
            "Andere ausblenden", "Check AppName Updates", "Quit Space Atlas", "Fenster" }));
    EXPECT_EQ(services->title(), "Dienste");
}

TEST_F(LocalizedMenuBar, InEnglishTheNameFillsTheAppNameTitlesAsWritten)
{
    // The name holds a placeholder of its own. "About %@" takes it once, and the "%@" inside the
    // name stays as text.
    MainMenuLocalizer localizer("Tom & Jerry %@", tables.bundle("en"));
    localize(localizer);
    // "&" would underline the next letter in a menu; doubled it shows as written.
    EXPECT_EQ(titles(app).first(), "About Tom && Jerry %@");
    EXPECT_EQ(titles(app).last(), "Quit Tom && Jerry %@");
}

TEST_F(LocalizedMenuBar, AMissingTableIsLoggedOnceAndLeavesEveryTitle)
{
    // Static because Qt takes a plain function pointer here, so the lambda cannot capture. It is
    // set back to zero for when the test is repeated in one process.
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
              if (type == QtWarningMsg)
                  ++warnings;
          });
    QTemporaryDir empty;
    MainMenuLocalizer localizer(
        "Space Atlas", std::make_shared<const TextBundle>(empty.path(), QStringList { "de" }));
    localize(localizer);
    // Put back before the checks, as the handler applies to the whole process. The count covers
    // both building the localizer and one pass.
    qInstallMessageHandler(previous);

    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(localizer.localizedStrings().isEmpty());
    EXPECT_EQ(titles(app),
        QStringList(
            { "About AppName", "", "Services", "", "Hide Others", "Check AppName Updates", "Quit AppName" }));
    // With no keys known, each titled item outside the untitled submenu is handed over; "Hide
    // Others" therefore appears once and not twice.
    EXPECT_EQ(handed,
        QStringList({ "Space Atlas", "About AppName", "Services", "Custom service", "Hide Others",
            "Check AppName Updates", "Quit AppName", "Window" }));
}

TEST(MainMenuLocalizer, TheShippedTableTitlesTheStandardItems)
{
    // The path starts with ":/", so this table comes from the resources built into the program and
    // not from a folder on disk.
    MainMenuLocalizer localizer(
        "Space Atlas", std::make_shared<const TextBundle>(":/VLLocalizedMenu/strings", QStringList { "en" }));
    for (const char* key : { "About AppName", "Hide AppName", "Hide Others", "Show All", "Quit AppName",
             "Services", "Edit", "Undo", "Select All", "Window", "Minimize", "Help", "AppName Help" })
        EXPECT_TRUE(localizer.localizedStrings().contains(key)) << key;

    QMenu menu;
    menu.addAction("About AppName");
    menu.addAction("AppName Help");
    menu.addAction("Bring All to Front");
    // Works on a single menu as well as on a menu bar, and without a callback. "AppName Help"
    // shows that the name may also stand at the start of a title.
    localizer.localizeWithMenu(&menu, nullptr);
    EXPECT_EQ(titles(&menu), QStringList({ "About Space Atlas", "Space Atlas Help", "Bring All to Front" }));
}

} // namespace
