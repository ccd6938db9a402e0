/*
 * Tests the outline list of a folder's contents together with its real model, structure and cell
 * delegate. The fixture builds one folder, connects the parts inside a shown window and records
 * what reaches the listener. Some tests render the window and look for colours at known offsets
 * within a row; others send mouse and key events and check selection, highlight and recorded
 * calls. Rows are addressed by index, so the tests depend on the fixture's sizes, which fix the
 * order of the rows.
 */
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "BrowserTreeFixture.h"
#include "Space_Atlas/browser/FileSizeLevel.h"
#include "Space_Atlas/browser/FolderContentModel.h"
#include "Space_Atlas/browser/FolderContentStructureImpl.h"
#include "Space_Atlas/browser/ListsCollection.h"
#include "Space_Atlas/browser/OutlineListCellDelegate.h"
#include "Space_Atlas/textkit/FigmaColor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Used both for the window's palette and as the fill of grabbed images, so translucent parts blend
// over a known tone.
const QColor outlineBackground(0x20, 0x22, 0x2a);

class FakeCollection : public ListsCollection {
public:
    SelectionAvailabilityType selectionAvailability(const FileSystemItem& item) const override
    {
        // The name is checked before the hidden flag, so this file gets its own kind of lock,
        // whose popover does not lead to the preferences.
        if (item.name() == QLatin1String("locked.bin"))
            return SelectionAvailabilityType::locked({ SelectionLockReason::Kind::topSelected, false });
        if (item.isTopHiddenFlag())
            return SelectionAvailabilityType::locked({ SelectionLockReason::Kind::isHidden, false });
        return SelectionAvailabilityType::available();
    }
    std::optional<QString> lockMessage(SelectionAvailabilityType availability) const override
    {
        if (availability.isSelectable())
            return std::nullopt;
        return QStringLiteral("locked");
    }
};

// One object takes both roles, the view's listener and the cell's listener. It keeps a separate
// record for each kind of call, so the tests can check them independently.
class OutlineRecordingListener : public QObject,
                          public HighlightedRowChangesListener,
                          public OutlineCellViewListener {
public:
    void outlineViewDidChange(int row) override { hovered.push_back(row); }
    bool processKeyDownWith(QKeyEvent& event) override
    {
        // Recorded before the decision, so keys the listener declines are listed too.
        keys.push_back(event.key());
        return event.key() == Qt::Key_Space || event.key() == Qt::Key_Tab;
    }
    void onDisabledOutlinePressed() override { ++disabledPresses; }
    void outlineCellDidChangeSelection(const std::shared_ptr<OutlineListItem>& item, bool on) override
    {
        // Keeps the title and not the row object, because a row would hold the whole tree alive.
        toggled.emplace_back(item->title(), on);
    }

    std::vector<int> hovered;
    std::vector<int> keys;
    int disabledPresses = 0;
    std::vector<std::pair<QString, bool>> toggled;
};

// A column of a fixture folder: a 12 GB film, a Music folder of 20 MB, a small collected
// note, a file under a collected folder and a hidden file.
class FolderOutlineViewTest : public ::testing::Test {
protected:
    FolderOutlineViewTest()
    {
        // The sizes fall from 12 GB to 3'000 bytes, which gives the rows film.mkv, Music,
        // notes.txt, locked.bin and .hidden the indexes 0 to 4 used throughout the tests.
        BrowserTree::file(fixture.root, "film.mkv", 12'000'000'000);
        FolderSystemItem* music = BrowserTree::folder(fixture.root, "Music");
        BrowserTree::file(music, "song.flac", 20'000'000);
        BrowserTree::file(fixture.root, "notes.txt", 5'000)->setCollected(true);
        BrowserTree::file(fixture.root, "locked.bin", 4'000);
        BrowserTree::file(fixture.root, ".hidden", 3'000, true);
        // Must run before the model is updated: a folder is created with size 0, and Music gets
        // its 20 MB, and with it the second place, from the file inside.
        fixture.root->calctotalsizeex();

        // The model and the view are children of the window, which deletes them.
        model = new FolderContentModel(
            std::make_shared<FolderContentStructureImpl>(WeakReference<ListsCollection>(collection)),
            &window);
        model->update(fixture.root);
        view = new FolderOutlineView(&window);
        view->setModel(model);
        delegate = new OutlineListCellDelegate(view);
        // The cell needs the collection to decide between a checkbox and a lock. Toggles are
        // reported through the cell, while hover, keys and ignored presses go through the view's
        // listener set below.
        delegate->cell().setCollection(WeakReference<ListsCollection>(collection));
        delegate->cell().setListener(WeakReference<OutlineCellViewListener>(&listener));
        view->setItemDelegate(delegate);
        view->setListener(WeakReference<HighlightedRowChangesListener>(&listener));

        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, outlineBackground);
        window.setPalette(palette);
        auto* layout = new QVBoxLayout(&window);
        // Without margins the view fills the window, so view coordinates can serve as image
        // coordinates.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        // The height leaves free space below the five rows, which the hover test needs.
        window.resize(360, 220);
        window.show();
        // Runs the pending layout, so row rectangles are valid when a test begins.
        QApplication::processEvents();
    }

    // Only the children are rendered, so the fill provides the background. The picture is written
    // to disk only when the environment variable names a folder; the tests themselves use just the
    // returned image.
    QImage grab()
    {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(outlineBackground);
        window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        if (const QByteArray folder = qgetenv("SPACE_ATLAS_GRAB_DIR"); !folder.isEmpty())
            image.save(
                QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("folder-outline-view.png")));
        return image;
    }

    // visualRect answers in viewport coordinates; adding the viewport's offset within the view
    // turns them into coordinates of the grabbed image.
    QRect rowRect(int row) const
    {
        return view->visualRect(model->index(row)).translated(view->viewport()->pos());
    }

    // Whether some pixel of the rectangle is near the colour.
    static bool shows(const QImage& image, const QRect& rect, const QColor& color, int tolerance = 36)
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

    void sendToViewport(QEvent::Type type, QPoint position, Qt::MouseButton button = Qt::NoButton)
    {
        const QPointF global = view->viewport()->mapToGlobal(QPointF(position));
        // The held buttons must match the event: a press lists its own button, while a release or
        // a plain move lists none.
        QMouseEvent event(type, QPointF(position), global, button,
            type == QEvent::MouseButtonRelease || button == Qt::NoButton ? Qt::NoButton
                                                                         : Qt::MouseButtons(button),
            Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }

    // A full click at one spot, delivered synchronously, so its effects can be checked on the next
    // line.
    void click(QPoint position)
    {
        sendToViewport(QEvent::MouseButtonPress, position, Qt::LeftButton);
        sendToViewport(QEvent::MouseButtonRelease, position, Qt::LeftButton);
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // window and the view, model and delegate under it go while the listener, the collection and
    // the tree still exist.
    BrowserTree fixture;
    std::shared_ptr<FakeCollection> collection = std::make_shared<FakeCollection>();
    OutlineRecordingListener listener;
    QWidget window;
    // Not owned here; the window deletes them through its children.
    FolderContentModel* model = nullptr;
    FolderOutlineView* view = nullptr;
    OutlineListCellDelegate* delegate = nullptr;
};

QColor color(FigmaColor figma)
{
    return figma.color();
}

TEST_F(FolderOutlineViewTest, GrabbedRowsShowCheckboxIconNameAndSizeColour)
{
    // The order is asserted first, since the pixel checks below mean nothing if the rows are not
    // where they are expected.
    ASSERT_EQ(model->rowCount(), 5);
    ASSERT_EQ(model->rowItem(0)->title(), QStringLiteral("film.mkv"));
    ASSERT_EQ(model->rowItem(1)->title(), QStringLiteral("Music"));
    ASSERT_EQ(model->rowItem(2)->title(), QStringLiteral("notes.txt"));
    const QImage image = grab();

    const QRect film = rowRect(0);
    const QRect music = rowRect(1);
    const QRect notes = rowRect(2);
    EXPECT_EQ(film.height(), OutlineFileCellView::rowHeight);

    // Cuts a strip out of a row from an offset and a width, leaving out 4 pixels at the top and
    // bottom so that neighbouring rows and edges do not count. For the checkbox, offset 9 and
    // width 14 cover 9 to 22.
    const auto part = [](const QRect& row, int left, int width) {
        return QRect(row.left() + left, row.top() + 4, width, row.height() - 8);
    };
    // An unticked box is a light outline; a ticked one is filled blue.
    EXPECT_TRUE(shows(image, part(film, 9, 14), QColor(0x90, 0x91, 0x95), 30));
    EXPECT_FALSE(shows(image, part(film, 9, 14), QColor(0x2F, 0x80, 0xED), 20));
    // The notes file was marked as collected in the fixture, so its box is the filled one.
    EXPECT_TRUE(shows(image, part(notes, 9, 14), QColor(0x2F, 0x80, 0xED), 20));
    // The icon is drawn.
    EXPECT_FALSE(shows(image, part(music, 31, 16), outlineBackground, 0)
        && !shows(image, part(music, 31, 16), Qt::white, 200));
    // Names in the caption colour, sizes in their level's colour, right-aligned.
    EXPECT_TRUE(shows(image, part(film, 53, 120), color(FigmaColor::text_caption1__92percents_)));
    // Measured from the right edge because sizes are right-aligned. With the edge at 359 the area
    // covers 277 to 338 and stays clear of the arrow, which is looked for from 345 to 352.
    const QRect sizeArea(film.right() - 82, film.top() + 4, 62, film.height() - 8);
    EXPECT_TRUE(shows(image, sizeArea, color(FileSizeLevel::colorForSize(12'000'000'000))));
    EXPECT_TRUE(shows(image, sizeArea.translated(0, music.top() - film.top()),
        color(FileSizeLevel::colorForSize(20'000'000))));
    // 20 MB and 12 GB belong to different levels. The smaller tolerance keeps a merely similar
    // colour from counting as the film's.
    EXPECT_FALSE(shows(image, sizeArea.translated(0, music.top() - film.top()),
        color(FileSizeLevel::colorForSize(12'000'000'000)), 20));
    // Only the folder has a disclosure arrow.
    const auto arrow = [](const QRect& row) { return QRect(row.right() - 14, row.top() + 8, 8, 14); };
    // The same spot is checked in both rows, so a grey found there can be put down to the arrow
    // and not to the row itself.
    EXPECT_TRUE(shows(image, arrow(music), QColor(0x80, 0x80, 0x85), 40));
    EXPECT_FALSE(shows(image, arrow(film), QColor(0x80, 0x80, 0x85), 40));
}

TEST_F(FolderOutlineViewTest, HoverFramesTheRowUnderThePointerAndNothingBelowTheLastRow)
{
    // Showing the window may have entered it under the pointer.
    view->highlightController().clearHighlight();
    // Emptied after the highlight was cleared, because that step may already have told the
    // listener something.
    listener.hovered.clear();
    const QPoint inRow1 = view->visualRect(model->index(1)).center();
    sendToViewport(QEvent::MouseMove, inRow1);
    EXPECT_EQ(view->highlightController().higlightedRow(), 1);
    // Moves 20 pixels right and 2 down, which stays inside row 1.
    sendToViewport(QEvent::MouseMove, inRow1 + QPoint(20, 2));
    EXPECT_EQ(listener.hovered, std::vector<int>({ 1 })) << "a move within the row tells nothing more";

    // The frame's left edge lightens the first pixel columns of the hovered row only.
    const QImage image = grab();
    // Samples the leftmost pixel at half the row's height. The margin of 30 used below keeps small
    // shading differences from passing as a frame.
    const auto edgeLightness = [&](int row) {
        const QRect rect = rowRect(row);
        return image.pixelColor(rect.left(), rect.center().y()).lightness();
    };
    EXPECT_GT(edgeLightness(1), edgeLightness(3) + 30);
    EXPECT_GT(edgeLightness(1), edgeLightness(2) + 30);

    const QPoint belowLast(40, view->visualRect(model->index(4)).bottom() + 20);
    // The point must still be inside the viewport; otherwise the test would not show what happens
    // over empty space.
    ASSERT_LT(belowLast.y(), view->viewport()->height());
    sendToViewport(QEvent::MouseMove, belowLast);
    EXPECT_EQ(view->highlightController().higlightedRow(), -1);
    EXPECT_EQ(listener.hovered, std::vector<int>({ 1, -1 }));
}

TEST_F(FolderOutlineViewTest, IgnoringTheMouseDropsTheFrameAndPressesOnlyReachTheListener)
{
    // Puts a highlight in place first, so that its removal by the next call can be seen.
    sendToViewport(QEvent::MouseMove, view->visualRect(model->index(2)).center());
    ASSERT_EQ(view->highlightController().higlightedRow(), 2);
    view->setIgnoreMouseEvents(true);
    EXPECT_EQ(view->highlightController().higlightedRow(), -1);
    // Starts without focus, so the later check shows that the click did not bring it.
    view->clearFocus();

    click(view->visualRect(model->index(1)).center());
    // The click consists of a press and a release, but only the press counts.
    EXPECT_EQ(listener.disabledPresses, 1);
    EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(view->hasFocus());
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::PointingHandCursor);

    // The same click on the same row now selects it, and the counter stays at 1 because the
    // listener is no longer told of presses.
    view->setIgnoreMouseEvents(false);
    click(view->visualRect(model->index(1)).center());
    EXPECT_EQ(listener.disabledPresses, 1);
    EXPECT_EQ(view->currentIndex().row(), 1);
}

TEST_F(FolderOutlineViewTest, CheckboxPressesGoToTheListenerWithoutSelectingTheRow)
{
    const QRect row = view->visualRect(model->index(0));
    // An offset of 16 from the row's left edge falls inside the checkbox, which spans 9 to 22. The
    // film is not collected, so the toggle reports true.
    click(QPoint(row.left() + 16, row.center().y()));
    EXPECT_EQ(
        listener.toggled, (std::vector<std::pair<QString, bool>> { { QStringLiteral("film.mkv"), true } }));
    EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());

    const QRect locked = view->visualRect(model->index(3));
    ASSERT_EQ(model->rowItem(3)->title(), QStringLiteral("locked.bin"));
    std::optional<SelectionInfoButton::Popover> shown;
    // Captures the popover instead of showing it, so the test can look at what it offers.
    delegate->setInfoPopoverPresenter(
        [&](const SelectionInfoButton::Popover& popover, QRect) { shown = popover; });
    // The same offset as before: a locked row has its info button where the checkbox would be, so
    // the press opens the popover and adds no toggle.
    click(QPoint(locked.left() + 16, locked.center().y()));
    EXPECT_EQ(listener.toggled.size(), 1u) << "a locked row has no checkbox";
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->offersPreferences);
}

TEST_F(FolderOutlineViewTest, KeysGoToTheListenerFirst)
{
    view->setFocus();
    view->setCurrentIndex(model->index(0));
    // The listener claims Space, so the current row must stay at 0.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(view, &space);
    EXPECT_EQ(view->currentIndex().row(), 0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view, &down);
    EXPECT_EQ(view->currentIndex().row(), 1) << "keys the listener leaves still move the selection";
    // Both keys were offered to the listener, including Down, which it then left to the view.
    EXPECT_EQ(listener.keys, std::vector<int>({ Qt::Key_Space, Qt::Key_Down }));

    // Row 1 is current and rows remain below it, so a Down that got through would be noticed.
    view->setListener(std::nullopt);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(view, &again);
    EXPECT_EQ(view->currentIndex().row(), 1) << "without a listener keys are dropped";
}

TEST_F(FolderOutlineViewTest, AColumnHoldingTheRootFramesTheRootRowAndDimsTheOthers)
{
    // The Music row plays the part of the root. The reference is captured by the configurator,
    // which compares each row's item with it.
    const ItemRef root = model->rowItem(1)->systemItem();
    // The configurator sets the look of each row and returns whether it is the root. The item is
    // tested first, since it may be null.
    delegate->setRowConfigurator(
        [&](int row, const std::shared_ptr<OutlineListItem>& item, OutlineListRowView& look) {
            const bool isRoot = item && item->systemItem() == root;
            look.setMode(isRoot ? OutlineListRowView::Mode::focused : OutlineListRowView::Mode::disabled);
            // Only even rows ask for a background. Music is row 1 and does not, so the fill
            // checked below has to come from its focused look.
            look.setShouldDrawBackground(row % 2 == 0);
            return isRoot;
        });
    view->setIgnoreMouseEvents(true);
    // Selected through the selection model, because the view ignores the mouse at this point.
    view->selectionModel()->select(model->index(1), QItemSelectionModel::ClearAndSelect);
    const QImage image = grab();

    const QRect rootRow = rowRect(1);
    // Blends the selection fill over the background in one pixel, giving the tone to expect on
    // screen.
    QImage fill(1, 1, QImage::Format_ARGB32_Premultiplied);
    fill.fill(outlineBackground);
    QPainter(&fill).fillRect(0, 0, 1, 1, FigmaColor(FigmaColor::row_fill_select).color());
    // A thin strip near the top of the row, from 120 to 159, that avoids the name's letters. The
    // tolerance of 6 is small because this is a flat fill.
    EXPECT_TRUE(
        shows(image, QRect(rootRow.left() + 120, rootRow.top() + 4, 40, 4), fill.pixelColor(0, 0), 6));

    // The film's name is drawn at 0.44 of the row times 0.44 of the cell.
    const QColor ink = FigmaColor(FigmaColor::text_caption1__92percents_).color();
    // 0.44 times 0.44 is about 0.19, so the film's name stays close to the background. The larger
    // tolerance makes this check stricter, since even colours moderately near the ink would fail
    // it.
    EXPECT_FALSE(shows(image, QRect(rowRect(0).left() + 53, rowRect(0).top() + 6, 80, 20), ink, 60));
    EXPECT_TRUE(shows(image, QRect(rootRow.left() + 53, rootRow.top() + 6, 80, 20), ink));
}

} // namespace
