/*
 * Builds small item trees in memory, turns selections of their items into information rows and
 * compares these with expected texts: three dates, then in some cases a note about hidden items.
 * Date wording is tested apart from the trees, on fixed days and with a fixed locale. Dates of
 * real items need files on disk, so that test gives its tree the path of a temporary folder and
 * sets the modification times itself. The table widget takes a finished list, and its row heights
 * and painted pixels are measured.
 */
#include "BrowserTreeFixture.h"
#include "Space_Atlas/browser/DateRangeText.h"
#include "Space_Atlas/browser/PreviewInfoTable.h"
#include "Space_Atlas/browser/PreviewParametersList.h"
#include "Space_Atlas/browser/PreviewTagCellView.h"
#include "Space_Atlas/browser/PreviewTextLabel.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

// Pinned so that texts such as "Mar 3, 2024" do not depend on the settings of the machine that
// runs the tests.
const QLocale english(QLocale::English, QLocale::UnitedStates);

QDateTime at(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// Keeps the values of the note rows alone, in list order, so a comparison with an empty vector
// also proves that no note was added.
std::vector<QString> notes(const PreviewParametersList& list)
{
    std::vector<QString> found;
    for (const PreviewParameter& row : list.displayItems())
        if (row.kind == PreviewParameter::Kind::tag)
            found.push_back(row.value);
    return found;
}

} // namespace

TEST(PreviewInfoRowsTest, DateRanges)
{
    struct Case {
        const char* name;
        std::vector<QDateTime> dates;
        const char* expected;
    };
    // A year shared by both ends is written once, after the second day; two different years are
    // both written, even when the days are neighbours as with Dec 31 and Jan 1.
    const Case cases[] = {
        { "none", {}, "-" },
        { "one", { at(2024, 3, 3) }, "Mar 3, 2024" },
        { "same day, other hours", { at(2024, 3, 3, 1), at(2024, 3, 3, 23) }, "Mar 3, 2024" },
        { "same year", { at(2024, 3, 3), at(2024, 5, 20) }, "Mar 3 - May 20, 2024" },
        { "other years", { at(2023, 12, 31), at(2024, 1, 1) }, "Dec 31, 2023 - Jan 1, 2024" },
        { "earliest and latest of three", { at(2021, 1, 5), at(2022, 6, 1), at(2024, 2, 9) },
            "Jan 5, 2021 - Feb 9, 2024" },
    };
    for (const Case& test : cases)
        EXPECT_EQ(DateRangeText::text(test.dates, english), QString::fromLatin1(test.expected)) << test.name;
}

TEST(PreviewInfoRowsTest, HiddenNotes)
{
    BrowserTree fixture("/notes");
    FolderSystemItem* secret = BrowserTree::folder(fixture.root, ".secret", true);
    // This folder and the file in it carry no hidden flag themselves, so a note for that file can
    // only come from looking further up than its direct parent.
    FolderSystemItem* deeper = BrowserTree::folder(secret, "deeper");
    const ItemRef hiddenA = BrowserTree::file(fixture.root, ".a", 1, true)->ref();
    const ItemRef hiddenB = BrowserTree::file(fixture.root, ".b", 1, true)->ref();
    const ItemRef hiddenC = BrowserTree::file(fixture.root, ".c", 1, true)->ref();
    const ItemRef hiddenFolder = BrowserTree::folder(fixture.root, ".f", true)->ref();
    const ItemRef hiddenFolder2 = BrowserTree::folder(fixture.root, ".g", true)->ref();
    const ItemRef visible = BrowserTree::file(fixture.root, "v", 1)->ref();
    const ItemRef inSecret1 = BrowserTree::file(secret, "x", 1)->ref();
    const ItemRef inSecret2 = BrowserTree::file(secret, "y", 1)->ref();
    const ItemRef folderInSecret = BrowserTree::folder(secret, "z")->ref();
    const ItemRef grandchild = BrowserTree::file(deeper, "w", 1)->ref();

    struct Case {
        const char* name;
        std::vector<ItemRef> items;
        std::vector<QString> expected;
    };
    // The noun follows the mix: files alone give "files", folders alone "folders", both together
    // "items". A single item is called "file" even when it is a folder. The mixed selection holds
    // one item that is neither hidden nor inside a hidden folder, and that is enough to drop the
    // note.
    const std::vector<Case> cases = {
        { "three hidden files", { hiddenA, hiddenB, hiddenC }, { QStringLiteral("These files are hidden") } },
        { "hidden folders and a file", { hiddenFolder, hiddenFolder2, hiddenA },
            { QStringLiteral("These items are hidden") } },
        { "two hidden folders", { hiddenFolder, hiddenFolder2 },
            { QStringLiteral("These folders are hidden") } },
        { "one hidden folder", { hiddenFolder }, { QStringLiteral("This file is hidden") } },
        { "two files in a hidden folder", { inSecret1, inSecret2 },
            { QStringLiteral("These files are in hidden folder") } },
        { "a file and a folder in a hidden folder", { inSecret1, folderInSecret },
            { QStringLiteral("These items are in hidden folder") } },
        { "grandparent hidden", { grandchild }, { QStringLiteral("This file is in hidden folder") } },
        { "mixed, first parent visible", { hiddenA, visible, inSecret1 }, {} },
        { "the root has no parent", { fixture.root->ref() }, {} },
    };
    for (const Case& test : cases) {
        const PreviewParametersList list(test.items);
        EXPECT_EQ(notes(list), test.expected) << test.name;
        // The three date rows are there with or without a note, so one note makes four rows and
        // none leaves three.
        EXPECT_EQ(list.displayItems().size(), 3 + test.expected.size()) << test.name;
    }
    // An empty selection has no rows at all, not even three dates with dashes.
    EXPECT_TRUE(PreviewParametersList(std::vector<ItemRef>()).displayItems().empty());
}

TEST(PreviewInfoRowsTest, DatesComeFromTheDiskAndUnreadableOnesAreADash)
{
    testsupport::TempTree disk;
    disk.file(QStringLiteral("a.txt"), 3);
    disk.file(QStringLiteral("b.txt"), 3);
    const QDateTime march(QDate(2024, 3, 3), QTime(9, 0));
    const QDateTime may(QDate(2024, 5, 20), QTime(9, 0));
    for (const auto& [name, when] : { std::pair { "a.txt", march }, std::pair { "b.txt", may } }) {
        QFile file(disk.path(QString::fromLatin1(name)));
        // The file has to be open for its time to be set. Fixed times make the range known
        // beforehand: Mar 3 to May 20.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    // With the disk folder's path as root, the tree's items resolve to the files just made;
    // gone.txt exists in the tree only.
    BrowserTree fixture(disk.root().toUtf8().constData());
    const ItemRef a = BrowserTree::file(fixture.root, "a.txt", 3)->ref();
    const ItemRef b = BrowserTree::file(fixture.root, "b.txt", 3)->ref();
    const ItemRef gone = BrowserTree::file(fixture.root, "gone.txt", 3)->ref();

    // The missing file adds no date and does not turn the range of the other two into a dash.
    const PreviewParametersList both({ a, b, gone });
    ASSERT_EQ(both.displayItems().size(), 3u);
    EXPECT_EQ(both.displayItems()[0].name, QStringLiteral("Created"));
    EXPECT_EQ(both.displayItems()[1].name, QStringLiteral("Modified"));
    EXPECT_EQ(both.displayItems()[2].name, QStringLiteral("Last opened"));
    EXPECT_EQ(both.displayItems()[1].value, DateRangeText::text({ march, may }));
    // Attributes changed just now, when the times were set: one day.
    EXPECT_EQ(both.displayItems()[2].value, DateRangeText::mediumDate(QDate::currentDate()));

    const PreviewParametersList unreadable({ gone });
    for (const PreviewParameter& row : unreadable.displayItems())
        EXPECT_EQ(row.value, QStringLiteral("-")) << row.name.toStdString();
}

TEST(PreviewInfoRowsTest, TheTableShowsRowsOfTwentyAndANoteOfFortyFourOnItsColour)
{
    BrowserTree fixture("/table");
    const ItemRef hidden = BrowserTree::file(fixture.root, ".a", 1, true)->ref();
    PreviewInfoTable table;
    // The rows alone need 3 x 20 + 44 = 104 of the 140, which leaves bare table at the bottom to
    // sample as background.
    table.resize(280, 140);
    table.setInfo(PreviewParametersList({ hidden }));
    ASSERT_EQ(table.numberOfRows(), 4);
    EXPECT_EQ(table.heightOfRow(0), 20);
    EXPECT_EQ(table.heightOfRow(2), 20);
    EXPECT_EQ(table.heightOfRow(3), 44);
    EXPECT_FALSE(table.rowView(0)->focusPolicy() & Qt::ClickFocus) << "rows are not selectable";

    table.show();
    const QImage shot = table.grab().toImage();
    auto* note = qobject_cast<PreviewTagCellView*>(table.rowView(3));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->label()->text(), QStringLiteral("This file is hidden"));
    EXPECT_EQ(note->height(), 44);
    const qreal scale = shot.devicePixelRatio();
    // The note's colour is translucent: compare with it laid over the table's own background.
    const QColor under = shot.pixelColor(QPoint(4, table.height() - 2) * scale);
    const QColor over = note->backgroundColor();
    const QColor inside = shot.pixelColor((note->geometry().topLeft() + QPoint(4, 22)) * scale);
    // Ordinary alpha mixing: with alpha 0.25, a top of 200 over a bottom of 100 gives 50 + 75 =
    // 125. The tolerance of 3 below takes up rounding.
    auto blend = [&](int top, int bottom) { return top * over.alphaF() + bottom * (1 - over.alphaF()); };
    EXPECT_NEAR(inside.red(), blend(over.red(), under.red()), 3);
    EXPECT_NEAR(inside.green(), blend(over.green(), under.green()), 3);
    EXPECT_NEAR(inside.blue(), blend(over.blue(), under.blue()), 3);
    EXPECT_NE(inside.rgb(), under.rgb()) << "the note sits on its coloured background";

    table.setInfo(PreviewParametersList({ fixture.root->ref() }));
    EXPECT_EQ(table.numberOfRows(), 3);
}

// A date that no longer fits shows in its short numeric form rather than cut with "…".
TEST(PreviewInfoRowsTest, DatesHaveAShortNumericForm)
{
    // Day and month are equal on both ends, so the years alone tell them apart; they shrink to two
    // digits but stay on both.
    const std::vector<QDateTime> range { at(2023, 12, 18), at(2024, 12, 18) };
    EXPECT_EQ(DateRangeText::compactText(range, english), QStringLiteral("12/18/23 - 12/18/24"));
    EXPECT_EQ(DateRangeText::compactText({ at(2024, 3, 3) }, english), QStringLiteral("3/3/24"));
    EXPECT_EQ(DateRangeText::compactText({}, english), QStringLiteral("-"));
}
