/*
 * Configures the preview panel with selections of scanned items and checks what it shows: a live
 * view for one previewable item, otherwise one or two still pictures, with the name, the kind and
 * size, the button and the information rows below. The fixture pairs a temporary folder with a
 * tree of the same path, so sizes come from the tree while content, dates and kinds can come from
 * disk. Thumbnails, live content and the dates of large selections arrive later through the event
 * loop, so tests wait for them and also check that answers for an earlier selection or a deleted
 * view are dropped.
 */
#include "BrowserTreeFixture.h"
#include "PreviewTestItem.h"
#include "Space_Atlas/browser/PreviewImageView.h"
#include "Space_Atlas/browser/PreviewInfoTable.h"
#include "Space_Atlas/browser/PreviewTextLabel.h"
#include "Space_Atlas/browser/PreviewViewController.h"
#include "Space_Atlas/browser/SimpleQuickLookPreviewView.h"
#include "Space_Atlas/controls/ShowInFinderButton.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMimeDatabase>
#include <QTest>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

namespace {

QImage solid(QColor color, QSize size = { 300, 300 })
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// A disk folder with a matching scanned tree.
struct PanelFixture {
    // Declared before the tree because the tree takes its root path from this folder; being
    // destroyed in reverse order, the tree also goes first.
    testsupport::TempTree disk;
    std::unique_ptr<BrowserTree> tree;

    PanelFixture()
    {
        disk.file(QStringLiteral("notes.txt"), 10);
        disk.file(QStringLiteral("b.txt"), 10);
        disk.mkdir(QStringLiteral("docs"));
        disk.mkdir(QStringLiteral("music"));
        tree = std::make_unique<BrowserTree>(disk.root().toUtf8().constData());
    }
    // Adds the item to the tree only. The size is independent of the 10 bytes on disk, so a size
    // seen in the panel must have come from the tree.
    ItemRef file(const char* name, std::int64_t size, bool cloud = false)
    {
        return FileSystemItem::initWithPathSize(name, tree->root, size, 0, false, cloud)->ref();
    }
    ItemRef folder(const char* name, std::int64_t size)
    {
        return FolderSystemItem::initWithPathSize(name, tree->root, size, false, 0, false, false)->ref();
    }
};

// Expected sizes go through the same formatter as the panel's, so the tests check which total is
// shown and not how it is worded.
QString sizeText(std::int64_t bytes)
{
    return Geometrics::convertToStringFromFileSize(bytes);
}

} // namespace

TEST(PreviewPanelTest, OnePreviewableFileOrFolderIsShownLive)
{
    PanelFixture fixture;
    PreviewViewController panel;
    panel.resize(300, 520);
    const ItemRef notes = fixture.file("notes.txt", 1500);

    panel.configureWithItems({ notes });
    EXPECT_TRUE(panel.isShowingLive());
    EXPECT_TRUE(panel.imagesViews().empty());
    EXPECT_EQ(panel.fileNameLabel()->text(), QStringLiteral("notes.txt"));
    // The kind is the system's own description of the MIME type, which varies with the machine and
    // language, so it is looked up instead of spelled out.
    const QString kind = QMimeDatabase().mimeTypeForFile(notes->fullPath()).comment();
    EXPECT_EQ(panel.typeAndSizeLabel()->text(), kind + QStringLiteral(" - ") + sizeText(1500));
    EXPECT_FALSE(panel.showInFinderBtn()->isHidden());
    EXPECT_EQ(panel.informationLabel()->text(), QStringLiteral("Information"));
    // Three date rows and no note, as the file is not hidden.
    EXPECT_EQ(panel.tableView()->numberOfRows(), 3);

    const ItemRef docs = fixture.folder("docs", 9'000'000);
    panel.configureWithItems({ docs });
    EXPECT_TRUE(panel.isShowingLive());
    EXPECT_EQ(panel.fileNameLabel()->text(), QStringLiteral("docs"));
    // Only the end is compared, which leaves the wording for a folder's kind open.
    EXPECT_TRUE(panel.typeAndSizeLabel()->text().endsWith(QStringLiteral(" - ") + sizeText(9'000'000)));

    // The volume's root alone is a folder like any other.
    panel.configureWithItems({ fixture.tree->root->ref() });
    EXPECT_TRUE(panel.isShowingLive());
}

TEST(PreviewPanelTest, ACloudFileShowsTheIconOfItsTypeInOnePicture)
{
    PanelFixture fixture;
    PreviewViewController panel;
    panel.resize(300, 520);
    // No Report.pdf exists on disk, so the icon has to come from the name. Being in the cloud also
    // rules out the live view.
    panel.configureWithItems({ fixture.file("Report.pdf", 10, true) });
    EXPECT_FALSE(panel.isShowingLive());
    ASSERT_EQ(panel.imagesViews().size(), 1u);
    EXPECT_FALSE(panel.imagesViews()[0]->image().isNull()) << "the type's icon is shown at once";
    EXPECT_EQ(panel.imagesViews()[0]->angle(), 0.0);
}

TEST(PreviewPanelTest, SeveralItemsShowTwoTurnedPicturesTheirCountAndTotal)
{
    PanelFixture fixture;
    PreviewViewController panel;
    panel.resize(300, 520);
    const ItemRef a = fixture.file("a.zip", 1000);
    const ItemRef b = fixture.file("b.zip", 2000);
    const ItemRef c = fixture.file("c.zip", 3000);
    panel.configureWithItems({ a, b, c });

    EXPECT_FALSE(panel.isShowingLive());
    // Two pictures are the limit here: the third item counts in the texts and the total but gets
    // no view.
    ASSERT_EQ(panel.imagesViews().size(), 2u);
    EXPECT_EQ(panel.imagesViews()[0]->angle(), 0.0);
    EXPECT_DOUBLE_EQ(panel.imagesViews()[1]->angle(), -8.57);
    // The first item lies on top: later in the container's stacking order.
    const QObjectList stack = panel.previewContainer()->children();
    // Qt paints later children over earlier ones, so the higher index is the picture in front.
    EXPECT_GT(stack.indexOf(panel.imagesViews()[0]), stack.indexOf(panel.imagesViews()[1]));
    EXPECT_EQ(panel.fileNameLabel()->text(), QStringLiteral("3 items"));
    // The total is the sum of the tree sizes, 1000 + 2000 + 3000 = 6000.
    EXPECT_EQ(panel.typeAndSizeLabel()->text(), QStringLiteral("3 documents - ") + sizeText(6000));
    EXPECT_TRUE(panel.showInFinderBtn()->isHidden());

    // One previewable item again: the pictures go, the live view comes.
    panel.configureWithItems({ fixture.file("notes.txt", 5) });
    EXPECT_TRUE(panel.imagesViews().empty());
    EXPECT_TRUE(panel.isShowingLive());
}

TEST(PreviewPanelTest, KindAndSizeOfSeveralItems)
{
    PanelFixture fixture;
    const ItemRef docs = fixture.folder("docs", 100);
    const ItemRef music = fixture.folder("music", 200);
    const ItemRef notes = fixture.file("notes.txt", 300);
    const ItemRef other = fixture.file("b.txt", 400);
    const ItemRef package
        = FolderSystemItem::initWithPathSize("Tool.app", fixture.tree->root, 500, true, 0, false, false)
              ->ref();
    // Neither the extension nor a file on disk gives this item a kind, so its text is the bare
    // size without the " - " in front.
    const ItemRef gone = fixture.file("gone.xyzzy", 7);
    struct Case {
        const char* name;
        std::vector<ItemRef> items;
        QString expected;
    };
    // Documents are named before folders whatever the order of selection, and a group with no
    // members is left out: two folders give "2 folders", not "0 documents, 2 folders". The plural
    // is used for one as well.
    const std::vector<Case> cases = {
        { "two folders", { docs, music }, QStringLiteral("2 folders - ") + sizeText(300) },
        { "a folder and a file", { docs, notes },
            QStringLiteral("1 documents, 1 folders - ") + sizeText(400) },
        { "documents count first", { docs, music, notes },
            QStringLiteral("1 documents, 2 folders - ") + sizeText(600) },
        { "two files", { notes, other }, QStringLiteral("2 documents - ") + sizeText(700) },
        { "a package is a document", { docs, package },
            QStringLiteral("1 documents, 1 folders - ") + sizeText(600) },
        { "one item of no known type", { gone }, sizeText(7) },
    };
    // One panel runs through all cases, so each also shows that the text of the previous selection
    // is fully replaced.
    PreviewViewController panel;
    for (const Case& test : cases) {
        panel.configureWithItems(test.items);
        EXPECT_EQ(panel.typeAndSizeLabel()->text(), test.expected) << test.name;
    }
}

TEST(PreviewPanelTest, AnEmptyListOnlyHidesTheButtonAndTheSameListChangesNothing)
{
    PanelFixture fixture;
    PreviewViewController panel;
    const ItemRef a = fixture.file("a.zip", 1);
    const ItemRef b = fixture.file("b.zip", 1);
    panel.configureWithItems({ a });
    ASSERT_FALSE(panel.showInFinderBtn()->isHidden());
    // Kept to compare by address later: a view or an item that was rebuilt would differ even if it
    // looked the same.
    PreviewImageView* picture = panel.imagesViews().at(0);
    const std::shared_ptr<const VLPreviewItem> shown = picture->item();

    panel.configureWithItems({});
    // An empty selection hides the button but leaves the name, the picture and the rows of the
    // last one in place.
    EXPECT_TRUE(panel.showInFinderBtn()->isHidden());
    EXPECT_EQ(panel.fileNameLabel()->text(), QStringLiteral("a.zip"));
    EXPECT_EQ(panel.imagesViews().size(), 1u);
    EXPECT_EQ(panel.tableView()->numberOfRows(), 3);
    panel.onShowInFinderPressed(); // nothing to show: no effect

    panel.configureWithItems({ a, b });
    panel.configureWithItems({ a, b });
    // The first view survives both the step from one item to two and the repeated call, since its
    // item is the same each time.
    EXPECT_EQ(panel.imagesViews().at(0), picture) << "the view is kept";
    EXPECT_EQ(panel.imagesViews().at(0)->item(), shown) << "and its item is the one it had";
}

TEST(PreviewPanelTest, APictureViewDrawsItsPictureInTheMiddleSquare)
{
    // The thumbnail maker returns a null image, so the red icon is the only picture this loader
    // has to offer.
    PreviewLoader loader([](const QUrl&) { return QImage(); }, [](const QUrl&) { return solid(Qt::red); });
    QWidget window;
    PreviewImageView view(&window);
    view.setGeometry(0, 0, 200, 100);
    view.setItem(PreviewTestItem::make(QStringLiteral("/x/a.png")), loader);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.image().isNull(); }));
    // The square has a side of 80 and is centred: (200 - 80) / 2 = 60 across and (100 - 80) / 2 =
    // 10 down.
    EXPECT_EQ(view.pictureRect(), QRectF(60, 10, 80, 80));

    window.resize(200, 100);
    const QImage shot = view.grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    auto at = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * scale); };
    EXPECT_EQ(at(100, 50), QColor(Qt::red));
    // Two points inside the corner; the next two checks sit three points outside the left and top
    // edges, so the borders are pinned from both sides.
    EXPECT_EQ(at(62, 12), QColor(Qt::red));
    EXPECT_NE(at(57, 50), QColor(Qt::red));
    EXPECT_NE(at(100, 7), QColor(Qt::red));

    // Turned by 8.57 degrees counter-clockwise, the square's top-right corner moves up
    // out of place and its top-left corner goes inside.
    view.setAngle(8.57);
    const QImage turned = view.grab().toImage();
    // From the centre this point lies at (-39, -39). In the axes of the turned square one
    // coordinate grows to 39 x (0.989 + 0.149) = 44.4, past the half side of 40, so the red no
    // longer covers it.
    EXPECT_NE(turned.pixelColor(QPoint(61, 11) * scale), QColor(Qt::red));
    EXPECT_EQ(turned.pixelColor(QPoint(100, 50) * scale), QColor(Qt::red));
}

TEST(PreviewPanelTest, ALateThumbnailForAnotherItemOrAGoneViewIsDropped)
{
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
    // Runs on the loader's worker threads and uses the test's own locals, so the test has to see
    // its thumbnails finished before it ends.
    auto waitingGreen = [&](const QUrl& url) {
        std::unique_lock wait(lock);
        opened.wait(wait, [&] { return open; });
        // The first file alone is green, so its thumbnail could not be mistaken for another
        // item's.
        return url.fileName() == QLatin1String("first.png") ? solid(Qt::green) : solid(Qt::blue);
    };
    PreviewLoader loader(waitingGreen, [](const QUrl&) { return solid(Qt::red); });
    QWidget window;
    auto* view = new PreviewImageView(&window);
    view->setGeometry(0, 0, 100, 100);

    view->setItem(PreviewTestItem::make(QStringLiteral("/x/first.png")), loader);
    // An item of type typeIcon has its picture without waiting for the gate, so the view can be
    // read right after setItem.
    const auto second = PreviewTestItem::make(QStringLiteral("/x/second.png"), PreviewType::typeIcon);
    view->setItem(second, loader);
    const QImage secondPicture = view->image();
    {
        std::lock_guard guard(lock);
        open = true;
        opened.notify_all();
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return loader.isCached(QUrl::fromLocalFile(QStringLiteral("/x/first.png"))); }));
    // Lets an answer that was posted to this thread reach the view before the picture is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->image(), secondPicture) << "the first item's thumbnail came too late";

    // Answers for a view that is gone find nothing to update.
    view->setItem(PreviewTestItem::make(QStringLiteral("/x/third.png")), loader);
    // The gate is open by now, so the third thumbnail may finish before or after the deletion.
    // There is no check on the view afterwards; not crashing is the result.
    delete view;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return loader.isCached(QUrl::fromLocalFile(QStringLiteral("/x/third.png"))); }));
    QCoreApplication::processEvents();
}

TEST(PreviewPanelTest, ThePanelConfiguredBeforeItIsShownShowsTheFilesPicture)
{
    PanelFixture fixture;
    QImage picture(600, 600, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(fixture.disk.path(QStringLiteral("blue.png"))));
    PreviewViewController panel;
    panel.resize(300, 560);
    // Configured before it is laid out, as a list does with a panel it has not shown yet.
    panel.configureWithItems({ fixture.file("blue.png", 100) });
    panel.show();
    // Before it is laid out the live view may be too small to accept an item, so the item has to
    // be waited for first and its loading second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.previewView()->shownItem() != nullptr; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.previewView()->isLoading(); }));

    const QImage shot = panel.grab().toImage();
    const QPoint middle = panel.previewContainer()->geometry().center();
    EXPECT_EQ(shot.pixelColor(middle * shot.devicePixelRatio()), QColor(0, 0, 255));
}

namespace {

// The first and last rows of `host` in which `widget` paints something other than its
// background; -1 when it paints nothing.
std::pair<int, int> rowsPaintedBy(QWidget& widget, QWidget& host)
{
    const QImage image = widget.grab().toImage();
    // Works for widgets that paint on the plain window colour of their palette, as any other pixel
    // counts as painted.
    const QRgb background = widget.palette().color(QPalette::Window).rgb();
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                first = first < 0 ? y : first;
                last = y;
                // One differing pixel settles the row, and the scan goes on with the next one.
                break;
            }
        }
    }
    const int top = widget.mapTo(&host, QPoint()).y();
    // The offset moves the rows into the host's coordinates, so a widget at y 100 whose first
    // painted row is 3 gives 103. The -1 is kept as it is, or an empty widget would seem to paint
    // just above its top.
    return { first < 0 ? -1 : top + first, last < 0 ? -1 : top + last };
}

} // namespace

TEST(PreviewPanelTest, TheLiveCaptionAndTheNameAndKindEachHaveTheirOwnRows)
{
    PanelFixture fixture;
    // Not a picture: the live view shows the file's icon over its name, kind, size and date.
    fixture.disk.file(QStringLiteral("big.jpg"), 4096);
    QWidget host;
    auto* panel = new PreviewViewController(&host);
    host.show();
    QCoreApplication::processEvents();
    panel->configureWithItems({ fixture.file("big.jpg", 21'000'000) });
    // The list that places the panel under its rows reads the height at once.
    const int asked = panel->minimumSizeHint().height();
    // Several rounds, because handling one layout request can post another.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    ASSERT_EQ(asked, panel->minimumSizeHint().height()) << "the height asked misses the information rows";

    // Shorter than the panel asks (a short window's column), just what it asks, and tall.
    for (const QSize size : { QSize(257, 320), QSize(257, asked), QSize(600, 900) }) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        host.resize(size);
        // The host has no layout, so the panel is given its size by hand; the posted events below
        // then bring its children into place.
        panel->setGeometry(host.rect());
        host.show();
        QCoreApplication::sendPostedEvents();
        SimpleQuickLookPreviewView& live = *panel->previewView();
        ASSERT_TRUE(QTest::qWaitFor([&] { return live.shownItem() && !live.isLoading(); }));
        // If the content counted as a picture or text there would be no caption to measure.
        ASSERT_EQ(live.content().kind, PreviewContent::Kind::none);

        QWidget& container = *panel->previewContainer();
        EXPECT_LE(container.geometry().bottom(), panel->height()) << "the picture stays in the panel";
        EXPECT_LT(container.geometry().bottom(), panel->fileNameLabel()->geometry().top());
        // The rows are brought into the panel's coordinates so that the live view and the two
        // labels can be compared with each other.
        const auto [captionTop, captionBottom] = rowsPaintedBy(live, *panel);
        const auto [nameTop, nameBottom] = rowsPaintedBy(*panel->fileNameLabel(), *panel);
        const auto [kindTop, kindBottom] = rowsPaintedBy(*panel->typeAndSizeLabel(), *panel);
        ASSERT_GE(captionTop, 0) << "the caption is shown";
        ASSERT_GE(nameTop, 0);
        ASSERT_GE(kindTop, 0);
        EXPECT_LT(captionBottom, nameTop) << "the caption runs into the name";
        EXPECT_LT(nameBottom, kindTop);
        // Lines that do not fit are left out, not cut through at the foot of the view.
        EXPECT_LT(captionBottom, live.mapTo(panel, QPoint(0, live.height() - 2)).y());
    }
}

// The dates of a whole large folder are read on a worker thread: the rows stand at once, empty,
// and get the dates when read; a read overtaken by a newer selection is dropped.
TEST(PreviewPanelTest, TheDatesOfManyItemsArriveLaterAndOnlyForTheLatestSelection)
{
    PanelFixture fixture;
    std::vector<ItemRef> many;
    // The loop runs up to and including the limit, so there is one item more than
    // datesReadInPlace. Each gets a real file, as otherwise there would be no date to wait for.
    for (std::size_t index = 0; index <= PreviewViewController::datesReadInPlace; ++index) {
        const QString name = QStringLiteral("many-%1.dat").arg(index);
        fixture.disk.file(name, 1);
        many.push_back(fixture.file(name.toUtf8().constData(), 1));
    }
    // Read here directly, on the test's own thread, as the reference for what the panel should end
    // up showing.
    const std::vector<PreviewParameter> expected = PreviewParametersList(many).displayItems();
    ASSERT_EQ(expected.size(), 3u);
    // Without a real date the later comparison could pass on rows of dashes that prove nothing.
    ASSERT_NE(expected[1].value, QStringLiteral("-"));
    PreviewViewController panel;
    panel.resize(300, 520);

    panel.configureWithItems(many);
    const PreviewParametersList& shown = panel.tableView()->info();
    ASSERT_EQ(panel.tableView()->numberOfRows(), 3) << "the rows keep their place while the dates are read";
    EXPECT_EQ(shown.displayItems()[1].name, expected[1].name);
    // Empty means that the date is still being read; a dash would mean that it could not be read.
    EXPECT_TRUE(shown.displayItems()[1].value.isEmpty());
    // The list is fetched from the table on every try, since the arriving dates may replace it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.tableView()->info().displayItems() == expected; }, 10000));

    // A selection changed before its dates arrive shows only the newest one's.
    panel.configureWithItems(std::vector<ItemRef>(many.begin() + 1, many.end()));
    const ItemRef notes = fixture.file("notes.txt", 10);
    panel.configureWithItems({ notes });
    const std::vector<PreviewParameter> one = PreviewParametersList({ notes }).displayItems();
    // A single item has its dates as soon as configureWithItems returns, with no waiting.
    EXPECT_EQ(panel.tableView()->info().displayItems(), one);
    // Lets the background work finish and delivers what it posted, so that an outdated answer
    // would have had its chance to overwrite the rows before they are compared again.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(panel.tableView()->info().displayItems(), one);
}
