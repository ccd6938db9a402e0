/*
 * Tests the cell that draws one file row, first as a bare object and then through a delegate
 * painting a shown table. The bare cell is configured with items from a built tree, and its
 * opacity, checkbox, tooltips and popover are read back. The table test renders the window to an
 * image, looks for expected colours inside fixed rectangles, then sends mouse events to the
 * checkbox. A collection that locks hidden items and a listener that records toggles take the
 * place of the application around the cell.
 */
#include "BrowserTreeFixture.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileCellDelegate.h"
#include "Space_Atlas/browser/FileSizeLevel.h"
#include "Space_Atlas/browser/ListsCollection.h"
#include "Space_Atlas/textkit/FigmaColor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

namespace {

const QColor cellBackground(0x20, 0x22, 0x2a);

class HiddenLockingCollection : public ListsCollection {
public:
    SelectionAvailabilityType selectionAvailability(const FileSystemItem& item) const override
    {
        return item.isTopHiddenFlag()
            ? SelectionAvailabilityType::locked({ SelectionLockReason::Kind::isTopHidden, false })
            : SelectionAvailabilityType::available();
    }
    // Gives a message exactly when the item is locked, so the two answers of this collection never
    // disagree.
    std::optional<QString> lockMessage(SelectionAvailabilityType availability) const override
    {
        if (availability.isSelectable())
            return std::nullopt;
        return QStringLiteral("hidden");
    }
};

class Toggles : public QObject, public FileCellViewListener {
public:
    void fileCellViewDidChangeSelection(FileCellView& cell, bool selected) override
    {
        // Stores the name rather than the cell, so the record still tells which row was meant
        // after the cell is configured for another item.
        toggled.emplace_back(cell.name(), selected);
    }
    std::vector<std::pair<QString, bool>> toggled;
};

// One matching pixel is enough, which suits antialiased text where few pixels carry the full
// colour. Each channel is compared on its own and alpha is ignored: with tolerance 20, a red of 47
// accepts 27 to 67. The edges are inclusive, so a rectangle at x 9 of width 14 covers 9 to 22. An
// empty rectangle gives false.
bool shows(const QImage& image, const QRect& rect, const QColor& color, int tolerance = 36)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) <= tolerance
                && std::abs(pixel.green() - color.green()) <= tolerance
                && std::abs(pixel.blue() - color.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(FileCellViewTest, ReuseForAVisibleFileRestoresFullOpacityAndShowsItsFolder)
{
    BrowserTree fixture;
    FolderSystemItem* secret = BrowserTree::folder(fixture.root, ".secret", true);
    // The file itself is created without the hidden flag; the lock expected below comes from the
    // hidden folder above it.
    FileSystemItem* hidden = BrowserTree::file(secret, "a.bin", 1);
    FileSystemItem* visible = BrowserTree::file(fixture.root, "b.bin", 10'000'000);
    auto collection = std::make_shared<HiddenLockingCollection>();

    FileCellView cell;
    cell.setCollection(WeakReference<ListsCollection>(collection));
    cell.configureWithItem(hidden->ref(), false);
    EXPECT_DOUBLE_EQ(cell.contentsAlpha(), 0.55);
    EXPECT_FALSE(cell.isCheckboxShown());
    const auto popover = cell.onInfoBtnPressed();
    ASSERT_TRUE(popover);
    EXPECT_TRUE(popover->offersPreferences) << "a hidden item's popover leads to the preferences";

    // The same cell is configured again without any reset, so opacity or a lock left over from the
    // hidden item would show here.
    cell.configureWithItem(visible->ref(), true);
    EXPECT_DOUBLE_EQ(cell.contentsAlpha(), 1.0);
    EXPECT_TRUE(cell.isCheckboxShown());
    EXPECT_FALSE(cell.isCheckboxEnabled()) << "disabled while the list shows the root being scanned";
    EXPECT_EQ(cell.folderPath(), QStringLiteral("/data"));
    EXPECT_EQ(cell.pathToolTip(), QStringLiteral("/data/b.bin"));
    const QRectF bounds(0, 0, 400, FileCellView::rowHeight);
    // Both points have the same x; only the height differs. The lower text line answers with the
    // full path, the upper one with the name.
    EXPECT_EQ(cell.toolTipAt(bounds, QPointF(80, 30)), QStringLiteral("/data/b.bin"));
    EXPECT_EQ(cell.toolTipAt(bounds, QPointF(80, 12)), QStringLiteral("b.bin"));
    EXPECT_FALSE(cell.onInfoBtnPressed());
}

TEST(FileCellViewTest, AGoneItemShowsNoPopoverAndTogglesNothing)
{
    FileCellView cell;
    Toggles toggles;
    cell.setListener(WeakReference<FileCellViewListener>(&toggles));
    auto collection = std::make_shared<HiddenLockingCollection>();
    cell.setCollection(WeakReference<ListsCollection>(collection));
    {
        BrowserTree fixture;
        // The item is hidden, so a popover would be offered if it still existed. The fixture is
        // the tree's only owner here, and leaving the block destroys the item while the cell is
        // still configured with it.
        cell.configureWithItem(BrowserTree::file(fixture.root, ".x", 1, true)->ref(), false);
    }
    EXPECT_FALSE(cell.item());
    EXPECT_FALSE(cell.onInfoBtnPressed());
    cell.onCheckBoxBtnPressed();
    EXPECT_TRUE(toggles.toggled.empty());
}

TEST(FileCellViewTest, GrabbedBiggestFilesRowsShowCheckboxNameFolderAndSizeColour)
{
    BrowserTree fixture("/home/ann");
    FolderSystemItem* movies = BrowserTree::folder(fixture.root, "Movies");
    FileSystemItem* film = BrowserTree::file(movies, "holiday.mkv", 2'500'000'000);
    FileSystemItem* photo = BrowserTree::file(fixture.root, "photo.jpg", 60'000'000);
    // Makes row 0 the ticked one, while the photo in row 1 stays unticked for comparison.
    film->setCollected(true);

    QStandardItemModel model;
    for (FileSystemItem* item : { film, photo }) {
        auto* row = new QStandardItem;
        row->setData(QVariant::fromValue(item->ref()), FileCellDelegate::itemRole);
        model.appendRow(row);
    }
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, cellBackground);
    window.setPalette(palette);
    // The table belongs to the window and the delegate to the table, so both are deleted with the
    // window. The window is declared after the model and the fixture and therefore goes before
    // them.
    auto* table = new BiggestTableView(&window);
    auto* delegate = new FileCellDelegate(table);
    Toggles toggles;
    delegate->cell().setListener(WeakReference<FileCellViewListener>(&toggles));
    table->setItemDelegate(delegate);
    table->setModel(&model);
    table->verticalHeader()->setDefaultSectionSize(FileCellView::rowHeight);
    table->resize(420, 120);
    window.resize(420, 120);
    window.show();
    // Lets the show and layout events run before row positions are read.
    QApplication::processEvents();

    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(cellBackground);
    // With DrawChildren alone the window's own background is not painted, so the fill above
    // supplies it.
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    if (const QByteArray folder = qgetenv("SPACE_ATLAS_GRAB_DIR"); !folder.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("biggest-files-rows.png")));

    const int filmTop = table->rowViewportPosition(0);
    const int photoTop = table->rowViewportPosition(1);
    EXPECT_EQ(photoTop - filmTop, FileCellView::rowHeight);
    EXPECT_TRUE(shows(image, QRect(9, filmTop + 14, 14, 14), QColor(0x2F, 0x80, 0xED), 20)) << "ticked";
    EXPECT_FALSE(shows(image, QRect(9, photoTop + 14, 14, 14), QColor(0x2F, 0x80, 0xED), 20));
    EXPECT_TRUE(shows(
        image, QRect(63, filmTop + 4, 120, 18), FigmaColor(FigmaColor::text_caption1__92percents_).color()));
    // Painting the path colour over the background on a single pixel gives the tone it has on
    // screen, including any transparency it carries.
    QImage pathInk(1, 1, QImage::Format_ARGB32_Premultiplied);
    pathInk.fill(cellBackground);
    QPainter(&pathInk).fillRect(0, 0, 1, 1, FigmaColor(FigmaColor::text_callout__56percents_).color());
    EXPECT_TRUE(shows(image, QRect(63, filmTop + 22, 120, 16), pathInk.pixelColor(0, 0), 20))
        << "the folder path";
    const QRect sizeArea(420 - 82, filmTop + 4, 70, 34);
    // The sizes were picked from different levels: 2.5 GB lies between the 1 GB and 10 GB bounds,
    // 60 MB between 50 MB and 500 MB.
    EXPECT_TRUE(shows(image, sizeArea, FileSizeLevel::colorForSize(2'500'000'000).color()));
    EXPECT_TRUE(shows(
        image, sizeArea.translated(0, photoTop - filmTop), FileSizeLevel::colorForSize(60'000'000).color()));

    // A press on the checkbox toggles without selecting.
    const QPoint box(16, photoTop + FileCellView::rowHeight / 2);
    // The point at x 16 is inside the box, which spans 9 to 22. On release the button is already
    // up, so the set of held buttons is empty.
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, QPointF(box), table->viewport()->mapToGlobal(QPointF(box)), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &event);
    }
    // Press and release together must give one toggle, and its value is true because the photo was
    // not collected.
    EXPECT_EQ(
        toggles.toggled, (std::vector<std::pair<QString, bool>> { { QStringLiteral("photo.jpg"), true } }));
    EXPECT_TRUE(table->selectionModel()->selectedIndexes().isEmpty());
}
