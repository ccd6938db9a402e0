/*
 * Checks how a text bundle picks one language from the .lproj folders under its root and looks
 * keys up in that language's tables. A lookup that finds nothing returns the English text passed
 * by the caller. Most tests build a bundle directly on a temporary folder; the one about table
 * names installs the shared bundles and goes through the text accessors instead.
 */
#include "Space_Atlas/textkit/TextBundle.h"
#include "Space_Atlas/texts/VCXFilesSizeViewControllerLocalizable.h"
#include "TextTablesFixture.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace {

// Empty folders are enough here, because the language is chosen by folder name and not by table
// content.
void shipLocalizations(const QString& root, const QStringList& languages)
{
    for (const QString& language : languages)
        QDir().mkpath(root + '/' + language + ".lproj");
}

TEST(TextBundle, ChoosesTheFirstPreferredLanguageItShipsElseEnglish)
{
    QTemporaryDir dir;
    shipLocalizations(dir.path(), { "en", "fr", "de", "pt-BR", "pt" });
    // "de-CH" has no folder and shortens to "de". "pt_BR" matches "pt-BR" despite the underscore
    // and wins over plain "pt", while "PT-pt" ignores case and falls back to "pt", not to the
    // Brazilian folder.
    const struct {
        QStringList preferred;
        QString chosen;
    } cases[] = {
        { { "de-CH", "fr" }, "de" },
        { { "fr_FR" }, "fr" },
        { { "pt_BR" }, "pt-BR" },
        { { "PT-pt" }, "pt" },
        { { "ja", "fr" }, "fr" },
        { { "ja", "ko" }, "en" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBundle(dir.path(), c.preferred).chosenLocalization(), c.chosen)
            << c.preferred.join(',').toStdString();

    QTemporaryDir withoutEnglish;
    shipLocalizations(withoutEnglish.path(), { "fr" });
    const TextBundle bundle(withoutEnglish.path(), { "ja" });
    EXPECT_EQ(bundle.chosenLocalization(), "");
    EXPECT_EQ(bundle.localizedString("K", "English", "T"), "English");
}

TEST(TextBundle, AMissingKeyGivesTheEnglishTextNotAnotherLanguage)
{
    TextTablesFixture tables({ "de" });
    tables.write("de", "T", R"("Translated" = "Übersetzt";)");
    // The English table deliberately differs from the texts passed in the calls, so reading it by
    // mistake would show.
    tables.write("en", "T", R"("Translated" = "en table"; "Missing" = "en table";)");
    tables.write("fr", "T", R"("Missing" = "table fr";)");
    const TextBundle bundle(tables.root(TextBundle::Shared::Main), { "de" });

    EXPECT_EQ(bundle.localizedString("Translated", "Translated", "T"), QString::fromUtf8("Übersetzt"));
    EXPECT_EQ(bundle.localizedString("Missing", "English in code", "T"), "English in code");
    EXPECT_EQ(bundle.localizedString("Translated", "English in code", "NoSuchTable"), "English in code");
}

TEST(TextBundle, ABrokenTableIsAMissingTable)
{
    TextTablesFixture tables({ "de" });
    // Entry A is well formed, yet it is lost too: one unclosed string discards the whole table,
    // not just the entry.
    tables.write("de", "T", "\"A\" = \"Eins\";\n\"B\" = \"never closed;\n");
    const TextBundle bundle(tables.root(TextBundle::Shared::Main), { "de" });
    EXPECT_EQ(bundle.localizedString("A", "One", "T"), "One");
    EXPECT_EQ(bundle.localizedString("B", "Two", "T"), "Two");
}

TEST(TextBundle, MainAndPackageTablesOfTheSameNameNeverMix)
{
    TextTablesFixture tables({ "de" });
    // Each table is first written into the other bundle, so a lookup that crossed bundles would
    // return "package" or "main" instead of English.
    tables.write(TextBundle::Shared::CommonControlsPackage, "de", "FilesSizeViewControllerLocalizable",
        R"("SelectedLabel" = "package";)");
    tables.write(
        TextBundle::Shared::Main, "de", "VLCustomAlertWindowLocalizable", R"("OkButtonTitle" = "main";)");
    tables.install();
    EXPECT_EQ(VCXFilesSizeViewControllerLocalizable::selectedLabel(), "selected");
    EXPECT_EQ(VLCustomAlertWindowLocalizable::okButtonTitle(), "OK");

    tables.write(
        TextBundle::Shared::Main, "de", "FilesSizeViewControllerLocalizable", R"("SelectedLabel" = "main";)");
    tables.write(TextBundle::Shared::CommonControlsPackage, "de", "VLCustomAlertWindowLocalizable",
        R"("OkButtonTitle" = "package";)");
    // Installing again makes the tables written since the first install visible to the accessors.
    tables.install();
    EXPECT_EQ(VCXFilesSizeViewControllerLocalizable::selectedLabel(), "main");
    EXPECT_EQ(VLCustomAlertWindowLocalizable::okButtonTitle(), "package");
}

TEST(TextBundle, AnswersTheSameFromManyThreads)
{
    TextTablesFixture tables({ "de" });
    tables.write("de", "T", R"("K" = "Wert";)");
    const TextBundle bundle(tables.root(TextBundle::Shared::Main), { "de" });
    std::vector<std::thread> threads;
    // Workers only count mismatches, up to 200 each across 8 threads, and the single expectation
    // runs after the joins.
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // Covers both a key that is found and one that falls back.
                if (bundle.localizedString("K", "Value", "T") != "Wert"
                    || bundle.localizedString("X", "Y", "T") != "Y")
                    ++wrong;
            }
        });
    }
    // The threads hold references to the bundle and the counter, so they must end before these
    // locals are destroyed; destroying an unjoined std::thread would also terminate the program.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
