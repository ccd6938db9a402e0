/*
 * Pins the exact wording that the localized text accessors give for chosen inputs: English
 * defaults, German overrides, counts, escaping and tabs. A test optionally writes German tables
 * into a fixture, installs it, then calls the static accessors, which find the installed tables
 * through shared state. A key that the German table lacks yields the English text held in the
 * code, so most expected values are English although the fixture asks for German. Numbers follow a
 * second shared setting, the default locale, which is fixed for each test.
 */
#include "Space_Atlas/textkit/StylerEscaping.h"
#include "Space_Atlas/texts/AppleScriptsManager2Localizable.h"
#include "Space_Atlas/texts/CSTreeControllerLocalizable.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"
#include "Space_Atlas/texts/MainMenuControllerLocalizable.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "Space_Atlas/texts/OperationsErrorsLocalizable.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"
#include "Space_Atlas/texts/VCXFilesSizeViewControllerLocalizable.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "Space_Atlas/texts/VolumesTableLocalizable.h"
#include "TextTablesFixture.h"

#include <gtest/gtest.h>

namespace {

// The single character U+2026, built from its code point; it never equals three full stops, and
// the menu texts below use both forms.
const QString ellipsis = QString(QChar(0x2026));

// Sets the locale that %d follows for one test.
class DefaultLocale {
public:
    // The default locale belongs to the whole process. m_saved is initialized before this body
    // runs, so it holds the previous default, which the destructor puts back for later tests.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

class LocalizedTexts : public ::testing::Test {
protected:
    TextTablesFixture tables { { "de" } };
    // US English groups thousands with a comma, so 1000 reads "1,000" on any machine. Under a
    // German default the same call would give "1.000".
    DefaultLocale locale { QLocale(QLocale::English, QLocale::UnitedStates) };
};

TEST_F(LocalizedTexts, TrickyEnglishTextsComeOutExactlyAsWritten)
{
    tables.install();
    EXPECT_EQ(CSTreeControllerLocalizable::cannotScanTheFolderIForPath("/home/kim/Old"),
        "The folder \"/home/kim/Old\" does not exist.\nWould you like to remove it from the Favorites list?");
    // One has a space before its comma and before its second line break, the other not.
    EXPECT_TRUE(VolumeContentContainerLocalizable::folderIsLocatedInHiddenFolderInfoMessage().contains(
        "in hidden folder , enable the option \n<w>\"Allow"));
    EXPECT_TRUE(VolumeContentContainerLocalizable::fileIsLocatedInHiddenFolderInfoMessage().contains(
        "in hidden folder, enable the option \n<w>\"Allow"));
    EXPECT_EQ(MainMenuControllerLocalizable::preferences(), "Preferences" + ellipsis);
    EXPECT_EQ(MainMenuControllerLocalizable::settings(), "Settings" + ellipsis);
    EXPECT_EQ(MainMenuControllerLocalizable::scanCustomFolder(), "Scan Custom Folder...");
    // The available size comes first and the total second; swapping the arguments would still give
    // a plausible sentence.
    EXPECT_EQ(NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString(
                  "1 GB", "2 GB"),
        "1 GB available of 2 GB");
    EXPECT_EQ(
        DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentIFor("Parent", "Child"),
        "The parent folder \"Parent\" of the \"Child\" item has already been added to the Selected list.");
    EXPECT_EQ(PreferencesLocalizable::fullDiskAccessGrantedTitleWithAppName("Space Atlas"),
        "Every folder can be read by\nSpace Atlas");
    EXPECT_EQ(RemoveListViewControllerLocalizable::removedItemsCountInfoWithCount(3),
        "3 items removed to <b>Bin.</b>");
    // The noun in this text does not depend on the count, so 1 reads "1 items", unlike
    // itemsCountLabel below.
    EXPECT_EQ(RemoveListViewControllerLocalizable::movedItemsCountInfoWithCount(1, "Archive"),
        "1 items moved to <b>Archive.</b>");
    EXPECT_EQ(RemoveListViewControllerLocalizable::successfulyCopiedItems(1000),
        "You just successfully copied 1,000 files");
}

TEST_F(LocalizedTexts, AFixtureTableOverridesItsKeysAndTheMissingOneFallsBack)
{
    // The table mixes layouts the parser has to accept: comments on their own line and before an
    // entry, loose spacing around the equals sign, and a value running over two lines. The
    // ellipsis is spliced in as its UTF-8 bytes from an ordinary literal, because a raw literal
    // does not process \x escapes.
    tables.write("de", "VolumesTableLocalizable",
        QByteArray(R"(
/* Left menu section title */
"StoragesSectionTitle" = "Speicher";
    /* an indented comment */ "NetworkDisksSectionTitle"   =   "  Netzwerk , Laufwerke  " ;
"ChooseFolderTitle" = "Ordner wählen)")
            + "\xE2\x80\xA6" + R"(";
"ChooseNewFolderToolTip" = "Zwei
Zeilen\nund \"Zitat\"";
// "RescanToolTip" is left out
)");
    tables.write(
        "de", "CSTreeControllerLocalizable", R"("CannotScanTheFolderI" = "Ordner »%@« fehlt.\n%@";)");
    tables.install();

    EXPECT_EQ(VolumesTableLocalizable::storagesSectionTitle(), "Speicher");
    // Spaces and commas inside the quotes belong to the value; only the spacing outside them is
    // dropped.
    EXPECT_EQ(VolumesTableLocalizable::networkDisksSectionTitle(), "  Netzwerk , Laufwerke  ");
    EXPECT_EQ(VolumesTableLocalizable::chooseFolderTitle(), QString::fromUtf8("Ordner wählen") + ellipsis);
    // The real line break in the table and the escaped \n both end up as one newline.
    EXPECT_EQ(VolumesTableLocalizable::chooseNewFolderToolTip(), "Zwei\nZeilen\nund \"Zitat\"");
    // The key occurs only inside a // comment, so it counts as absent and the English text stands.
    EXPECT_EQ(VolumesTableLocalizable::rescanToolTip(), "Rescan");
    EXPECT_EQ(VolumesTableLocalizable::diskImagesSectionTitle(), "Disk Images");
    // A translation with more placeholders than arguments keeps the extra one literal.
    EXPECT_EQ(CSTreeControllerLocalizable::cannotScanTheFolderIForPath("/x"),
        QString::fromUtf8("Ordner »/x« fehlt.\n%@"));
}

TEST_F(LocalizedTexts, KeysAreTheTablesNotTheAccessorNames)
{
    // These keys are decoys that resemble the accessor names. An accessor that looked up one of
    // them would return "wrong" instead of its English text.
    tables.write("de", "NoScannedVolumeViewControllerLocalizable",
        R"("contactUsTooltip" = "wrong"; "KindPrameterName" = "wrong"; "WhereParameterName" = "wrong";)");
    // Here the decoys sit in another class's table, which the AppleScriptsManager2Localizable
    // accessors must not consult.
    tables.write("de", "PreferencesLocalizable", R"("Message" = "wrong"; "Prompt" = "wrong";)");
    tables.install();
    EXPECT_EQ(NoScannedVolumeViewControllerLocalizable::contactUsTooltip(), "Premium Support");
    EXPECT_EQ(NoScannedVolumeViewControllerLocalizable::kindParameterName(), "Kind");
    EXPECT_EQ(NoScannedVolumeViewControllerLocalizable::whereParameterName(), "Where");
    EXPECT_EQ(AppleScriptsManager2Localizable::message(), "Grant access to selected folder");
    EXPECT_EQ(AppleScriptsManager2Localizable::prompt(), "Grant Access");
}

TEST_F(LocalizedTexts, ItemsCountLabelPicksItsWordByCount)
{
    tables.install();
    // Only exactly 1 selects the singular; 0, -1 and 1000 all take the plural. The English label
    // is the bare word, without the number.
    const std::pair<qint64, const char*> cases[]
        = { { 0, "Items" }, { 1, "Item" }, { 2, "Items" }, { 1000, "Items" }, { -1, "Items" } };
    for (const auto& [count, word] : cases)
        EXPECT_EQ(VCXFilesSizeViewControllerLocalizable::itemsCountLabel(count), word) << count;

    TextTablesFixture translated({ "de" });
    // The table name lacks the VCX prefix of the class. Once a translation exists, it supplies the
    // whole label, number included, and the choice between "Item" and "Items" no longer applies.
    translated.write("de", "FilesSizeViewControllerLocalizable", R"("ItemsCountLabel" = "%d Objekte";)");
    translated.install();
    EXPECT_EQ(VCXFilesSizeViewControllerLocalizable::itemsCountLabel(1000), "1,000 Objekte");
    EXPECT_EQ(VCXFilesSizeViewControllerLocalizable::itemsCountLabel(1), "1 Objekte");
}

TEST_F(LocalizedTexts, AnArgumentHoldingPlaceholdersStaysLiteral)
{
    tables.install();
    EXPECT_EQ(
        DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemIForItemPath("%@ %d 100%"),
        "The item \"%@ %d 100%\" has already been added to the Selected list.");
    // Filling the placeholders one after another would fail here: after the first argument went
    // in, its "%2$@" would be taken for the second placeholder and become "b".
    EXPECT_EQ(OperationsErrorsLocalizable::copiedFileRenamedWarningDescriptionWithOriginalName("%2$@", "b"),
        "The item \"%2$@\" have already exists in the chosen folder.\n"
        "The processed file was copied with the new name \"b\".");
}

TEST_F(LocalizedTexts, NamesAreEscapedForTheStylerButTheTextKeepsItsTags)
{
    tables.install();
    const QString hostile = "a<b>x</b>&lt;";
    // Each "<" becomes "&lt;" and each "&" becomes "&amp;", while ">" stays. The "&lt;" already in
    // the input therefore turns into "&amp;lt;" and is displayed as typed.
    const QString escaped = "a&lt;b>x&lt;/b>&amp;lt;";
    EXPECT_EQ(StylerEscaping::escapedArgument(hostile), escaped);
    EXPECT_EQ(StylerEscaping::escapedArgument("1 < 2 & 3"), "1 &lt; 2 &amp; 3");

    // The text's own <b> pair survives because only the argument is escaped, not the finished
    // sentence.
    EXPECT_EQ(RemoveListViewControllerLocalizable::copiedItemsCountInfoWithCount(2, hostile),
        "2 items copied to <b>" + escaped + ".</b>");
    EXPECT_EQ(CSTreeControllerLocalizable::cannotScanTheFolderIForPath("/tmp/" + hostile),
        "The folder \"/tmp/" + escaped
            + "\" does not exist.\nWould you like to remove it from the Favorites list?");
    EXPECT_TRUE(PreferencesLocalizable::grantDiskAccessStepsForFolders("~/A&B").startsWith(
        "Your user account cannot read:\n<pref2>~/A&amp;B</pref2>\n"));
}

TEST_F(LocalizedTexts, GrantDiskAccessStepsTurnTabsIntoFiveSpaces)
{
    // The first tab reaches the parser as the escape \t, the later ones as real tab characters, so
    // both spellings are covered.
    tables.write("de", "PreferencesLocalizable",
        "\"PreferencesStepsLabel\" = \"1.\\tOpen "
        "<pref1>Settings</pref1>.\n\t2.\tTick\n<pref2>%@</pref2>.\";");
    tables.install();
    // The tab inside the argument is widened as well, so the replacement is not limited to the
    // table's own text.
    EXPECT_EQ(PreferencesLocalizable::grantDiskAccessStepsForFolders("Space\tAtlas"),
        "1.     Open <pref1>Settings</pref1>.\n     2.     Tick\n<pref2>Space     Atlas</pref2>.");
    // No other text is touched.
    TextTablesFixture other({ "de" });
    other.write("de", "PreferencesLocalizable", "\"FullDiskAccessGrantedTitle\" = \"\\t%@\";");
    other.install();
    EXPECT_EQ(PreferencesLocalizable::fullDiskAccessGrantedTitleWithAppName("X"), "\tX");
}

} // namespace
