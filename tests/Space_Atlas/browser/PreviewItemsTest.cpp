/*
 * Follows a file from the browser to the screen: first the preview item with its URL, title and
 * type, then the controller that holds the items, then the shared window and the live view that
 * reads and draws the content. There is one window for the whole process, and it takes its items
 * from the controller that showed it last, so the tests that open it also close it. Content is
 * read in the background: a test gives the view an item, runs the event loop until loading ends
 * and only then looks at the content or the pixels.
 */
#include "BrowserTreeFixture.h"
#include "Space_Atlas/browser/FileSystemPreviewItem.h"
#include "Space_Atlas/browser/QFPreviewItem.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/browser/QuickLookWindow.h"
#include "Space_Atlas/browser/SimpleQuickLookPreviewView.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QThreadPool>

namespace {

// Appended directly to the file name, hence the leading full stop: "Report.pdf" becomes
// "Report.pdf. The preview cannot be shown ...".
const QString cloudSuffix
    = QStringLiteral(". The preview cannot be shown because the file is stored in the cloud");
const QString m2tsTitle = QStringLiteral("Preview for m2ts file format is not supported");

// Takes the place of the browser's list and records the key codes in the order they arrive.
class KeyCatcher : public QWidget {
public:
    std::vector<int> keys;

protected:
    // The base class is not called, so the event stays accepted and does not travel on to a parent
    // widget.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

} // namespace

TEST(PreviewItemsTest, FilesThePreviewDoesNotTryShowATitleAlone)
{
    struct Case {
        const char* name;
        QFPreviewItem item;
        bool hasUrl;
        QString title;
    };
    const QUrl holiday = QUrl::fromLocalFile(QStringLiteral("/v/Holiday.m2ts"));
    const QUrl holidayCaps = QUrl::fromLocalFile(QStringLiteral("/v/Holiday.M2TS"));
    const QUrl report = QUrl::fromLocalFile(QStringLiteral("/d/Report.pdf"));
    // The m2ts check is case-sensitive and comes before both the flag and the given title. Where a
    // preview is offered without a title of its own, the file name serves as the title.
    const Case cases[] = {
        { "m2ts", QFPreviewItem(holiday, true), false, m2tsTitle },
        { "M2TS is previewed", QFPreviewItem(holidayCaps, true), true, QStringLiteral("Holiday.M2TS") },
        { "no preview wanted", QFPreviewItem(report, false, QStringLiteral("t")), false,
            QStringLiteral("t") },
        { "own title", QFPreviewItem(report, true, QStringLiteral("Mine")), true, QStringLiteral("Mine") },
        { "m2ts wins over a title", QFPreviewItem(holiday, false, QStringLiteral("x")), false, m2tsTitle },
    };
    for (const Case& test : cases) {
        // An empty URL is how an item says that there is nothing to preview and that its title
        // stands alone.
        EXPECT_EQ(!test.item.previewItemURL().isEmpty(), test.hasUrl) << test.name;
        EXPECT_EQ(test.item.previewItemTitle(), test.title) << test.name;
    }
}

TEST(PreviewItemsTest, PreviewTypeOfTreeItems)
{
    BrowserTree fixture("/types");
    // The last argument marks the file as stored in the cloud, which decides the type before the
    // extension matters: a .jpg would otherwise not be expected to show a mere icon.
    FileSystemItem* cloudPhoto
        = FileSystemItem::initWithPathSize("photo.jpg", fixture.root, 1, 0, false, true);
    struct Case {
        const char* name;
        FileSystemItem* item;
        PreviewType expected;
    };
    // The extension is compared with its case, and by name alone, so a folder called old.zip
    // counts as an archive while backup.ZIP does not. Size plays no part: even 20 GB still asks
    // for a thumbnail.
    const Case cases[] = {
        { "cloud-stored, any extension", cloudPhoto, PreviewType::typeIcon },
        { "zip", BrowserTree::file(fixture.root, "backup.zip", 1), PreviewType::typeIcon },
        { "vdi", BrowserTree::file(fixture.root, "disk.vdi", 1), PreviewType::typeIcon },
        { "ZIP in capitals", BrowserTree::file(fixture.root, "backup.ZIP", 1), PreviewType::thumbnail },
        { "a folder named .zip", BrowserTree::folder(fixture.root, "old.zip"), PreviewType::typeIcon },
        { "huge file", BrowserTree::file(fixture.root, "big.iso", 20'000'000'000), PreviewType::thumbnail },
        { "folder", BrowserTree::folder(fixture.root, "docs"), PreviewType::thumbnail },
    };
    for (const Case& test : cases)
        EXPECT_EQ(FileSystemPreviewItem(test.item->ref()).previewType(), test.expected) << test.name;

    // A package is built as a folder item with the package flag set, yet the preview treats it as
    // a single document and not as a directory.
    FileSystemItem* package
        = FolderSystemItem::initWithPathSize("Tool.app", fixture.root, 1, true, 0, false, false);
    EXPECT_FALSE(FileSystemPreviewItem(package->ref()).isDirectory());
    EXPECT_TRUE(FileSystemPreviewItem(fixture.root->ref()).isDirectory());
}

TEST(PreviewItemsTest, TreeItemsComeFirstThenPathsAndCloudItemsShowATitle)
{
    BrowserTree fixture("/docs");
    FileSystemItem* report = FileSystemItem::initWithPathSize("Report.pdf", fixture.root, 1, 0, false, true);
    FileSystemItem* video = FileSystemItem::initWithPathSize("clip.m2ts", fixture.root, 1, 0, false, true);
    FileSystemItem* plain = BrowserTree::file(fixture.root, "plain.txt", 1);
    QuickLookController controller;

    // Report.pdf is given twice, as a tree item and as a bare path. Only the tree item carries the
    // cloud flag, so the same file gives a title alone in the first place and a URL in the third.
    controller.setFileItems({ report->ref(), plain->ref() }, { QByteArray("/docs/Report.pdf") });
    ASSERT_EQ(controller.items().size(), 3u);
    EXPECT_TRUE(controller.items()[0]->previewItemURL().isEmpty());
    EXPECT_EQ(controller.items()[0]->previewItemTitle(), QStringLiteral("Report.pdf") + cloudSuffix);
    EXPECT_EQ(
        controller.items()[1]->previewItemURL(), QUrl::fromLocalFile(QStringLiteral("/docs/plain.txt")));
    EXPECT_EQ(
        controller.items()[2]->previewItemURL(), QUrl::fromLocalFile(QStringLiteral("/docs/Report.pdf")))
        << "a path is offered with its URL, stored elsewhere or not";

    // This video is both in the cloud and of an unsupported format; the format's message wins and
    // the cloud suffix is not added.
    controller.setFileItems({ video->ref() }, {});
    EXPECT_EQ(controller.items()[0]->previewItemTitle(), m2tsTitle);
}

TEST(PreviewItemsTest, TheWindowAsksOnlyItsControllerAndIndexesOutOfRangeGiveNothing)
{
    // Holds only if the tests run before this one in the same process have closed the shared
    // window.
    EXPECT_FALSE(QuickLookController::isVisible());

    QuickLookController first;
    QuickLookController second;
    first.setFileItemByPath(QFile::encodeName(QStringLiteral("/a/one.txt")));
    first.showPreviewPanel();
    QuickLookWindow& window = QuickLookWindow::shared();
    EXPECT_TRUE(QuickLookController::isVisible());
    // The window passes itself along with the question, and a controller that is not driving it
    // answers with no items, even if it has some.
    EXPECT_EQ(first.numberOfPreviewItems(&window), 1);
    EXPECT_EQ(second.numberOfPreviewItems(&window), 0);
    EXPECT_EQ(second.previewItemAtIndex(&window, 0), nullptr);
    // With one item the only valid index is 0, so -1 and 1 are the nearest misses on either side.
    EXPECT_EQ(first.previewItemAtIndex(&window, -1), nullptr);
    EXPECT_EQ(first.previewItemAtIndex(&window, 1), nullptr);
    EXPECT_EQ(window.titleText(), QStringLiteral("one.txt"));

    // Emptying the list while the window is open reaches it at once and clears its current item.
    first.setPreviewItems({});
    EXPECT_EQ(first.numberOfPreviewItems(&window), 0);
    EXPECT_EQ(window.currentItem(), nullptr);

    // The last controller to open the window drives it; the first's changes no longer reach it.
    second.setFileItemByPath(QFile::encodeName(QStringLiteral("/b/two.txt")));
    second.showPreviewPanel();
    first.setFileItemByPath(QFile::encodeName(QStringLiteral("/a/three.txt")));
    EXPECT_EQ(window.titleText(), QStringLiteral("two.txt"));

    // Toggling closes a visible window and opens a hidden one, so two calls bring it back.
    second.togglePreviewPanel();
    EXPECT_FALSE(QuickLookController::isVisible());
    second.togglePreviewPanel();
    EXPECT_TRUE(QuickLookController::isVisible());
    second.closePreviewPanel();
    EXPECT_FALSE(QuickLookController::isVisible());
}

TEST(PreviewItemsTest, KeysPressedInTheWindowGoToTheList)
{
    KeyCatcher list;
    QuickLookController controller;
    controller.setKeyTarget(&list);
    controller.setFileItemByPath(QFile::encodeName(QStringLiteral("/a/one.txt")));
    controller.showPreviewPanel();
    // The keys are sent to the window itself, and the list sees them only because it was set as
    // the key target.
    QTest::keyClick(&QuickLookWindow::shared(), Qt::Key_Space);
    QTest::keyClick(&QuickLookWindow::shared(), Qt::Key_Down);
    EXPECT_EQ(list.keys, (std::vector<int> { Qt::Key_Space, Qt::Key_Down }));
    controller.closePreviewPanel();
}

TEST(PreviewItemsTest, TheLiveViewWaitsForAParentAndASizeAboveFifty)
{
    auto item = std::make_shared<QFPreviewItem>(QUrl::fromLocalFile(QStringLiteral("/a/one.txt")), true);
    QWidget window;
    {
        // Created without a parent on purpose; after setParent the window owns it and deletes it,
        // so the test does not.
        auto* view = new SimpleQuickLookPreviewView;
        view->resize(200, 200);
        view->setPreviewItem(item);
        EXPECT_EQ(view->shownItem(), nullptr) << "no parent yet";
        view->setParent(&window);
        // Getting a parent makes the view take up the item it was given earlier, without a second
        // setPreviewItem.
        EXPECT_EQ(view->shownItem(), item);
    }
    SimpleQuickLookPreviewView narrow(&window);
    // Exactly 50 is still too small, and the height of 400 does not make up for the width.
    narrow.resize(50, 400);
    narrow.setPreviewItem(item);
    EXPECT_EQ(narrow.shownItem(), nullptr);
    narrow.resize(300, 400);
    EXPECT_EQ(narrow.shownItem(), nullptr) << "growing alone does not bring the item";
    // Unlike a new parent, a new size triggers nothing by itself: the item has to be given again.
    narrow.setPreviewItem(item);
    EXPECT_EQ(narrow.shownItem(), item);
}

TEST(PreviewItemsTest, TheLiveViewShowsAPictureTextOrTheIconAndFacts)
{
    testsupport::TempTree disk;
    QImage red(400, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(disk.path(QStringLiteral("red.png"))));
    QFile text(disk.path(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello preview\n");
    text.close();
    QFile blob(disk.path(QStringLiteral("blob.bin")));
    ASSERT_TRUE(blob.open(QIODevice::WriteOnly));
    // Multiplying by 7 and keeping the low eight bits runs through all 256 byte values, zero
    // included, so the content cannot pass for text.
    for (int byte = 0; byte < 4096; ++byte)
        blob.putChar(char(byte * 7));
    blob.close();
    const QString binary = blob.fileName();

    QWidget window;
    window.resize(300, 300);
    SimpleQuickLookPreviewView view(&window);
    view.setGeometry(0, 0, 300, 300);
    // Returns false if loading has not ended within the default waiting time, which is why each
    // call is wrapped in ASSERT_TRUE.
    auto show = [&](const QString& path) {
        view.setPreviewItem(std::make_shared<QFPreviewItem>(QUrl::fromLocalFile(path), true));
        return QTest::qWaitFor([&] { return !view.isLoading(); });
    };

    ASSERT_TRUE(show(disk.path(QStringLiteral("red.png"))));
    EXPECT_EQ(view.content().kind, PreviewContent::Kind::image);
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixelColor(QPoint(150, 150) * shot.devicePixelRatio()), QColor(Qt::red));
    // 400 x 200 fitted into the 284-point-wide area: a band in the middle.
    EXPECT_NE(shot.pixelColor(QPoint(150, 40) * shot.devicePixelRatio()), QColor(Qt::red));

    ASSERT_TRUE(show(disk.path(QStringLiteral("notes.txt"))));
    EXPECT_EQ(view.content().kind, PreviewContent::Kind::text);
    EXPECT_EQ(view.content().text, QStringLiteral("hello preview\n"));

    ASSERT_TRUE(show(binary));
    EXPECT_EQ(view.content().kind, PreviewContent::Kind::none);
}

TEST(PreviewItemsTest, ALateReadForAnItemNoLongerShownIsDropped)
{
    testsupport::TempTree disk;
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(disk.path(QStringLiteral("red.png"))));
    QFile text(disk.path(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("words\n");
    text.close();

    QWidget window;
    auto* view = new SimpleQuickLookPreviewView(&window);
    view->setGeometry(0, 0, 200, 200);
    view->setPreviewItem(std::make_shared<QFPreviewItem>(QUrl::fromLocalFile(disk.path("red.png")), true));
    // No events are processed between the two calls, so the picture's answer cannot be delivered
    // before the text has replaced it.
    view->setPreviewItem(std::make_shared<QFPreviewItem>(QUrl::fromLocalFile(disk.path("notes.txt")), true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isLoading(); }));
    // Once both reads are done and delivered, the picture's answer was the stale one.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->content().kind, PreviewContent::Kind::text);

    view->setPreviewItem(std::make_shared<QFPreviewItem>(QUrl::fromLocalFile(disk.path("red.png")), true));
    // The view goes while a read for it may still be running. Nothing is asserted afterwards: the
    // test passes if delivering the answer does not touch the deleted view.
    delete view;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST(PreviewItemsTest, TheWindowShowsThePictureOfAnItemGivenWhileItWasHidden)
{
    testsupport::TempTree disk;
    QImage green(400, 400, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(green.save(disk.path(QStringLiteral("green.png"))));
    QuickLookController controller;
    controller.setFileItemByPath(QFile::encodeName(disk.path(QStringLiteral("green.png"))));
    controller.showPreviewPanel();
    QuickLookWindow& window = QuickLookWindow::shared();
    SimpleQuickLookPreviewView* view = window.previewView();
    // A view that has not taken up its item yet is not loading either, so waiting for isLoading
    // alone could end too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->shownItem() && !view->isLoading(); }));

    const QImage shot = view->grab().toImage();
    EXPECT_EQ(shot.pixelColor(view->rect().center() * shot.devicePixelRatio()), QColor(0, 200, 0));
    controller.closePreviewPanel();
}
