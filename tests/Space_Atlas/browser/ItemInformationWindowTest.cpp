/*
 * Checks the rows built for an item known by its path, then the window that shows such an item.
 * The first test reads the parameter list directly: three rows, plus one tag row for each note
 * about hiding. The second opens the shared window over a parent widget and reads back its labels,
 * table, position and painted pixels.
 */
#include "Space_Atlas/browser/ItemInformationWindow.h"
#include "Space_Atlas/browser/PreviewInfoTable.h"
#include "Space_Atlas/browser/PreviewParametersList.h"
#include "Space_Atlas/browser/SimpleQuickLookPreviewView.h"
#include "Space_Atlas/texts/PreviewLocalizable.h"
#include "support/TempTree.h"

#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Keeps the tag rows in list order, so the result compares with the expected notes as a whole.
std::vector<QString> informationWindowNotes(const PreviewParametersList& list)
{
    std::vector<QString> found;
    for (const PreviewParameter& row : list.displayItems())
        if (row.kind == PreviewParameter::Kind::tag)
            found.push_back(row.value);
    return found;
}

} // namespace

TEST(ItemInformationWindowTest, RowsOfAnItemKnownByItsPath)
{
    testsupport::TempTree tree;
    struct Case {
        QString path;
        std::vector<QString> notes;
    };
    const Case cases[] = {
        { tree.file("plain.txt", 3), {} },
        { tree.file(".hidden", 3), { PreviewLocalizable::fileisHidden() } },
        { tree.file(".folder/inside.txt", 3), { PreviewLocalizable::fileInHiddenFolder() } },
    };
    for (const Case& c : cases) {
        const PreviewParametersList list = PreviewParametersList::forPath(QFile::encodeName(c.path));
        // This has to stop the test on failure, since row 1 is read next. For ".hidden" the size
        // is 3 + 1 = 4.
        ASSERT_EQ(list.displayItems().size(), 3 + c.notes.size()) << c.path.toStdString();
        // A file that exists has its dates.
        EXPECT_NE(list.displayItems()[1].value, "-") << c.path.toStdString();
        EXPECT_EQ(informationWindowNotes(list), c.notes) << c.path.toStdString();
    }
    // A path with no file behind it still gets its rows, with a dash in place of the date.
    EXPECT_EQ(PreviewParametersList::forPath(QFile::encodeName(tree.path("gone"))).displayItems()[1].value, "-");
}

TEST(ItemInformationWindowTest, ShowsTheItemCentredOnItsParentInTheProgramsLook)
{
    testsupport::TempTree tree;
    const QString file = tree.file("report.txt", 10);
    QWidget parent;
    parent.setGeometry(100, 100, 900, 700);
    parent.show();
    ItemInformationWindow& window = ItemInformationWindow::shared();
    window.showItem(QFile::encodeName(file), &parent);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose)) << "it never keeps the program running";
    EXPECT_EQ(window.path(), QFile::encodeName(file));
    EXPECT_EQ(window.nameLabel()->text(), "report.txt");
    EXPECT_EQ(window.pathLabel()->text(), QFileInfo(file).absolutePath());
    EXPECT_EQ(window.infoTable()->numberOfRows(), 3);
    ASSERT_TRUE(window.previewView()->cachedPreviewItem());
    // The two offsets are added up, so a rounding error of one pixel on each axis passes.
    EXPECT_LE((window.frameGeometry().center() - parent.frameGeometry().center()).manhattanLength(), 2);
    // Dark, not the toolkit's light default.
    const QImage shot = window.grab().toImage();
    EXPECT_LT(QColor(shot.pixel(4, 4)).lightness(), 80);
    EXPECT_GT(window.nameLabel()->palette().color(QPalette::WindowText).lightness(), 200);
    // The test holds just a reference to the shared window, so it closes it before the parent
    // goes.
    window.close();
}
