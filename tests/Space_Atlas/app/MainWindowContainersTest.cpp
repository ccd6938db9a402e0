/*
 * Checks the main window and the pieces it hosts one at a time: menu titles, key routing and focus
 * in AppMainWindow, folder drops in FilesDraggableView, and view swaps in
 * AtomPresenterContainerImpl. Small recorders stand at the receiving end as listener, focused
 * field or drop delegate, and the tests compare what reached them and in what order. The slide
 * tests run on a FakeScheduler, so a view's position can be read at an exact moment between two
 * advances.
 */
#include "support/FakeScheduler.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/AtomPresenter.h"
#include "Space_Atlas/app/AtomPresenterContainerImpl.h"
#include "Space_Atlas/diagram/AppMainWindowListener.h"
#include "Space_Atlas/scanning/FilesDraggableView.h"
#include "Space_Atlas/scanning/FilesDraggableViewDelegate.h"
#include "support/TempTree.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace window_test {
// Stands for the overview's path control, which is matched by its class name.
class VLPathControl : public QWidget {
    Q_OBJECT
};
} // namespace window_test

namespace {

// Notes the key before deciding on it, so a declined key is recorded too. Return is claimed while
// handles is true.
struct KeyListener : AppMainWindowListener {
    QList<int> keys;
    bool handles = true;
    bool appMainWindowWithHandle(QKeyEvent& event) override
    {
        keys.append(event.key());
        return handles && event.key() == Qt::Key_Return;
    }
};

// Records the key and then lets QLineEdit process it, so the field still behaves as a normal one.
struct KeyRecordingEdit : QLineEdit {
    QList<int> keys;
    void keyPressEvent(QKeyEvent* event) override
    {
        keys.append(event->key());
        QLineEdit::keyPressEvent(event);
    }
};

// validateMenuItem knows the full-screen item by its object name and writes its title as a side
// effect; the action without that name keeps its text. Setting the FullScreen bit in the style
// mask is enough to turn the title from enter to exit.
TEST(AppMainWindowTest, FullScreenItemTitleFollowsTheWindowAndIsAlwaysEnabled)
{
    AppMainWindow window;
    QAction fullScreen;
    fullScreen.setObjectName(AppMainWindow::fullScreenActionName);
    EXPECT_TRUE(window.validateMenuItem(&fullScreen));
    EXPECT_EQ(fullScreen.text(), AppMainWindow::enterFullScreenTitle);

    window.setStyleMask(window.styleMask() | AppMainWindow::FullScreen);
    EXPECT_TRUE(window.validateMenuItem(&fullScreen));
    EXPECT_EQ(fullScreen.text(), AppMainWindow::exitFullScreenTitle);

    QAction other(QStringLiteral("About"));
    EXPECT_TRUE(window.validateMenuItem(&other));
    EXPECT_EQ(other.text(), QStringLiteral("About"));
}

TEST(AppMainWindowTest, KeysReachTheListenerBeforeTheFocusedView)
{
    AppMainWindow window;
    auto* content = new QWidget;
    auto* edit = new KeyRecordingEdit;
    (new QVBoxLayout(content))->addWidget(edit);
    window.setContentView(content);
    window.awakeFromNib();
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    auto listener = std::make_shared<KeyListener>();
    window.setListener(listener);

    // Both keys are sent to the field itself, so a Return missing from edit->keys shows that the
    // window stepped in before delivery.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_A);

    // Return was taken by the listener; "a" was declined, reached the field, and was not
    // offered again on its way up.
    EXPECT_EQ(listener->keys, (QList<int> { Qt::Key_Return, Qt::Key_A }));
    EXPECT_EQ(edit->keys, (QList<int> { Qt::Key_A }));
    EXPECT_FALSE(window.windowTitle().isEmpty());
}

TEST(AppMainWindowTest, PathControlNeverTakesTheFocus)
{
    AppMainWindow window;
    auto* content = new QWidget;
    auto* edit = new QLineEdit(content);
    auto* path = new window_test::VLPathControl;
    path->setParent(content);
    window.setContentView(content);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();

    EXPECT_TRUE(window.makeFirstResponder(edit));
    EXPECT_FALSE(window.makeFirstResponder(path));
    EXPECT_EQ(path->focusPolicy(), Qt::NoFocus);
    // With Q_OBJECT the meta-object's class name is window_test::VLPathControl, namespace
    // included, and the match still holds.
    EXPECT_TRUE(AppMainWindow::isPathControl(path));
    EXPECT_FALSE(AppMainWindow::isPathControl(edit));
}

// Keeps one entry per call, so a call with an empty list can be told from no call at all.
struct DropRecorder : FilesDraggableViewDelegate {
    std::vector<QList<QUrl>> drops;
    void filesDraggableView(FilesDraggableView&, const QList<QUrl>& folders) override
    {
        drops.push_back(folders);
    }
};

TEST(FilesDraggableViewTest, PassesOnlyFoldersInOrder)
{
    testsupport::TempTree tree;
    const QUrl first = QUrl::fromLocalFile(tree.mkdir(QStringLiteral("first")));
    const QUrl second = QUrl::fromLocalFile(tree.mkdir(QStringLiteral("second")));
    const QUrl file = QUrl::fromLocalFile(tree.file(QStringLiteral("plain.txt"), 10));
    const QUrl bundle = QUrl::fromLocalFile(tree.mkdir(QStringLiteral("Tool.app")));
    const QUrl missing = QUrl::fromLocalFile(tree.path(QStringLiteral("missing")));

    FilesDraggableView view;
    auto delegate = std::make_shared<DropRecorder>();
    view.setDelegate(delegate);

    QMimeData folders;
    // The second folder comes first here, so the expected { second, first } proves that filtering
    // keeps the order of the drop while the plain file and the missing path fall out.
    folders.setUrls({ second, file, first, missing });
    EXPECT_TRUE(view.performDragOperation(folders));
    QMimeData application;
    // An application bundle is a directory on disk but does not count as a folder: the drop is
    // taken, yet the delegate gets an empty list.
    application.setUrls({ bundle });
    EXPECT_TRUE(view.performDragOperation(application));
    QMimeData text;
    // Text that looks like a path carries no URLs, so it is refused and the delegate is not
    // called, which keeps the count at two.
    text.setText(QStringLiteral("/tmp"));
    EXPECT_FALSE(view.performDragOperation(text));

    ASSERT_EQ(delegate->drops.size(), 2u);
    EXPECT_EQ(delegate->drops[0], (QList<QUrl> { second, first }));
    EXPECT_TRUE(delegate->drops[1].isEmpty());

    FilesDraggableView alone;
    EXPECT_TRUE(alone.performDragOperation(folders));
}

// A drag source told that its data was moved may delete the originals. So copy is taken where
// offered, link where copy is not, and an offer of move alone is refused.
TEST(FilesDraggableViewTest, DropIsNeverTakenAsAMove)
{
    testsupport::TempTree tree;
    FilesDraggableView view;
    auto delegate = std::make_shared<DropRecorder>();
    view.setDelegate(delegate);
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(tree.mkdir(QStringLiteral("f"))) });

    struct Case {
        Qt::DropActions offered;
        bool accepted;
        Qt::DropAction taken;
    };
    for (const Case& c : { Case { Qt::MoveAction | Qt::CopyAction, true, Qt::CopyAction },
             Case { Qt::MoveAction | Qt::LinkAction, true, Qt::LinkAction },
             Case { Qt::MoveAction, false, Qt::IgnoreAction } }) {
        QDragEnterEvent enter(QPoint(5, 5), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        QDropEvent drop(QPointF(5, 5), c.offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        EXPECT_EQ(drop.isAccepted(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(enter.dropAction(), c.taken);
            EXPECT_EQ(drop.dropAction(), c.taken);
        }
    }
    // Three drag-enters and three drops were sent; the two accepted drops alone reached the
    // delegate.
    EXPECT_EQ(delegate->drops.size(), 2u);
}

struct TestPresenter : AtomPresenter {
    // The presenter owns its view. In the tests it is declared after the host, so it is destroyed
    // first; a host dying earlier would delete a view still parented to it, and the presenter
    // would delete it again.
    QWidget* own = new QWidget;
    ~TestPresenter() override { delete own; }
    QWidget* view() override { return own; }
};

TEST(AtomPresenterContainerTest, SwapsAtOnceAndWithSlides)
{
    FakeScheduler clock;
    QWidget host;
    host.resize(300, 200);
    host.show();
    AtomPresenterContainerImpl slides(&host, clock);
    TestPresenter a;
    TestPresenter b;

    slides.showPresenter(a);
    EXPECT_EQ(slides.currentVisibleView(), a.own);
    EXPECT_EQ(a.own->geometry(), QRect(0, 0, 300, 200));

    // The pushed view starts just outside the right edge, at x = 300. After 400 ms it has covered
    // four fifths of the width, 240 of 300, which leaves x = 60.
    slides.showPresenter(b, AnimationType::push);
    EXPECT_EQ(b.own->x(), 300);
    clock.advance(400);
    EXPECT_EQ(b.own->x(), 60);
    EXPECT_EQ(slides.currentVisibleView(), a.own) << "until the slide ends";
    clock.advance(AtomPresenterContainerImpl::slideMilliseconds);
    EXPECT_EQ(slides.currentVisibleView(), b.own);
    EXPECT_EQ(b.own->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(a.own->parentWidget(), nullptr);

    // A pop lays the incoming view in its final place at once and moves the outgoing one instead:
    // four fifths of 300 puts it at x = 240.
    slides.showPresenter(a, AnimationType::pop);
    EXPECT_EQ(a.own->geometry(), QRect(0, 0, 300, 200));
    clock.advance(400);
    EXPECT_EQ(b.own->x(), 240) << "the current view slides out to the right";
    clock.advance(AtomPresenterContainerImpl::slideMilliseconds);
    EXPECT_EQ(slides.currentVisibleView(), a.own);
    EXPECT_EQ(b.own->parentWidget(), nullptr);

    bool removed = false;
    // A removed view leaves through the top, four fifths of the height of 200 giving y = -160
    // after 400 ms. The callback waits for the end of the slide.
    slides.removePresenter(a, [&] { removed = true; });
    clock.advance(400);
    EXPECT_EQ(a.own->y(), -160);
    EXPECT_FALSE(removed);
    clock.advance(AtomPresenterContainerImpl::slideMilliseconds);
    EXPECT_TRUE(removed);
    EXPECT_EQ(a.own->parentWidget(), nullptr);
}

TEST(AtomPresenterContainerTest, ASlideOfADestroyedContainerRunsNothing)
{
    FakeScheduler clock;
    QWidget host;
    host.resize(300, 200);
    TestPresenter a;
    bool removed = false;
    {
        auto* slides = new AtomPresenterContainerImpl(&host, clock);
        slides->showPresenter(a);
        slides->removePresenter(a, [&] { removed = true; });
        // Deleting the container in mid-slide must also drop the pending callback, so the clock
        // can run past the slide's end without calling it.
        delete slides;
    }
    clock.advance(AtomPresenterContainerImpl::slideMilliseconds * 2);
    EXPECT_FALSE(removed);
}

} // namespace

#include "MainWindowContainersTest.moc"
