/*
 * Moves the pointer, clicks and switches windows around an announcing view, and compares the texts
 * noted by a recording delegate with the expected order. Announcements about the key window, hover
 * and press are noted with the view's state at that moment, while a request to select comes only
 * after a valid click. Tests clear the record after set-up, so that only their own actions count.
 * The view must be loaded with awakeFromNib before it tracks the pointer.
 */
#include "VLCocoaPackage/VLEventAnnouncerView.h"

#include "KitWindowTesting.h"

#include <QScrollArea>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Writes down every announcement with the state the view had at that moment.
class AnnouncerRecordingDelegate : public VLEventAnnouncerViewDelegate {
public:
    void isInKeyWindowChanged(VLEventAnnouncerView& view) override
    {
        events << QString("key %1").arg(view.isInKeyWindow());
    }
    void isHoveredChanged(VLEventAnnouncerView& view) override
    {
        events << QString("hovered %1").arg(view.isHovered());
    }
    void isPressedChanged(VLEventAnnouncerView& view) override
    {
        events << QString("pressed %1").arg(view.isPressed());
    }
    void shouldSelect(VLEventAnnouncerView&) override { events << "select"; }

    // The anchor binds only to the first alternative: "pressed|select" finds texts that begin with
    // "pressed" or contain "select".
    QStringList only(const QString& prefix) const { return events.filter(QRegularExpression("^" + prefix)); }
    QStringList events;
};

// An active window with a loaded announcing view at (50, 40), 100 × 60.
class EventAnnouncerViewTest : public ::testing::Test {
protected:
    // The delegate is set and the view loaded before the window is shown, so it is ready when the
    // window becomes active. The pointer is moved off first, so that showing the window does not
    // start a hover.
    EventAnnouncerViewTest()
    {
        view = new VLEventAnnouncerView(&window);
        view->setGeometry(50, 40, 100, 60);
        view->setDelegate(delegate);
        view->awakeFromNib();
        kittest::pointAway();
        // An ASSERT macro returns from the function it is in, which a constructor does not allow,
        // so a failure here is only recorded.
        EXPECT_TRUE(kittest::showActive(window));
    }
    ~EventAnnouncerViewTest() override { kittest::pointAway(); }

    // Both points are in the view's coordinates. The pointer is moved before each event, so code
    // that asks for the current position finds the same place as the event. The events go to the
    // window, and Qt passes the release to the widget that took the press, even outside its
    // bounds.
    void clickAt(QPoint pressAt, QPoint releaseAt)
    {
        kittest::pointAt(view, pressAt);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, view->mapTo(&window, pressAt));
        kittest::pointAt(view, releaseAt);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, view->mapTo(&window, releaseAt));
    }

    QWidget window;
    // Owned by the window as its child; a test that detaches it has to take over the ownership.
    VLEventAnnouncerView* view;
    std::shared_ptr<AnnouncerRecordingDelegate> delegate = std::make_shared<AnnouncerRecordingDelegate>();
};

TEST_F(EventAnnouncerViewTest, AClickInsideAnnouncesPressAndReleaseThenAsksToSelect)
{
    delegate->events.clear();
    clickAt({ 10, 10 }, { 20, 20 });
    EXPECT_EQ(delegate->only("pressed|select"), (QStringList { "pressed 1", "pressed 0", "select" }));
}

TEST_F(EventAnnouncerViewTest, AReleaseOutsideDoesNotSelect)
{
    delegate->events.clear();
    // The view is 100 wide, so a release at x 150 lies outside; the press still has to end, but
    // nothing is selected.
    clickAt({ 10, 10 }, { 150, 10 });
    EXPECT_EQ(delegate->only("pressed|select"), (QStringList { "pressed 1", "pressed 0" }));
    EXPECT_FALSE(view->isPressed());
}

TEST(EventAnnouncerViewScrollTest, AReleaseOutsideTheVisiblePartOfAScrollViewDoesNotSelect)
{
    QWidget window;
    auto* scroll = new QScrollArea(&window);
    scroll->setGeometry(0, 0, 200, 100);
    auto* content = new QWidget;
    content->resize(180, 400);
    auto* view = new VLEventAnnouncerView(content);
    // The scroll area shows the first 100 rows of the content, so a view that starts at row 300 is
    // entirely hidden.
    view->setGeometry(0, 300, 100, 50); // scrolled out of sight
    scroll->setWidget(content);
    auto delegate = std::make_shared<AnnouncerRecordingDelegate>();
    view->setDelegate(delegate);
    view->awakeFromNib();
    ASSERT_TRUE(kittest::showActive(window, { 100, 100, 300, 500 }));

    kittest::pointAt(view, { 10, 10 }); // inside the view's bounds, below the scroll view
    // Sent straight to the view, because events sent through the window would not reach a hidden
    // widget. The release is inside the view's bounds, so only the check against its visible part
    // can prevent the selection.
    QTest::mousePress(view, Qt::LeftButton, {}, { 10, 10 });
    QTest::mouseRelease(view, Qt::LeftButton, {}, { 10, 10 });
    EXPECT_EQ(delegate->only("pressed|select"), (QStringList { "pressed 1", "pressed 0" }));
    kittest::pointAway();
}

TEST_F(EventAnnouncerViewTest, EveryEnteringAndEveryTrackedMoveIsAnnounced)
{
    delegate->events.clear();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(view->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(view, &enter);
    // A second entering with no leaving in between is announced again; repeats are not filtered,
    // so a delegate must cope with them.
    QApplication::sendEvent(view, &enter);
    EXPECT_EQ(delegate->events, (QStringList { "hovered 1", "hovered 1" }));

    view->setTrackMouseMovedEvents(true);
    EXPECT_EQ(TrackingArea::areas(view).front()->options(), 0x83u);
    EXPECT_TRUE(view->hasMouseTracking());
    // The pointer enters before the record is cleared, so the three entries counted below come
    // from the three moves alone.
    kittest::pointAt(view, { 10, 10 });
    delegate->events.clear();
    for (int x : { 20, 30, 40 })
        QTest::mouseMove(window.windowHandle(), view->mapTo(&window, QPoint(x, 10)));
    EXPECT_EQ(delegate->only("hovered").size(), 3);

    view->setTrackMouseMovedEvents(false);
    EXPECT_EQ(TrackingArea::areas(view).front()->options(), 0x81u);
}

TEST_F(EventAnnouncerViewTest, DeactivatingTheWindowDropsTheHoverFirstAndRestoresTheCursor)
{
    view->setHoveredCursor(QCursor(Qt::PointingHandCursor));
    kittest::pointAt(view, { 10, 10 });
    ASSERT_TRUE(view->isHovered());
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    ASSERT_TRUE(view->isInKeyWindow());

    delegate->events.clear();
    kittest::deactivateAllWindows();
    // The whole list is compared, so the hover must be dropped before the key window change is
    // announced, and nothing else may come between.
    EXPECT_EQ(delegate->events, (QStringList { "hovered 0", "key 0" }));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

    delegate->events.clear();
    QApplication::setActiveWindow(&window);
    // Becoming active again announces the key state alone; the hover that was dropped is not
    // announced again with it.
    EXPECT_EQ(delegate->events, QStringList { "key 1" });
}

TEST_F(EventAnnouncerViewTest, LeavingItsWindowAnnouncesItIsNoLongerInTheActiveWindow)
{
    ASSERT_TRUE(view->isInKeyWindow());
    delegate->events.clear();
    // The window still owns the view at this point, so setParent(nullptr) must follow at once, or
    // both owners would delete it.
    std::unique_ptr<VLEventAnnouncerView> removed(view);
    removed->setParent(nullptr);
    EXPECT_EQ(delegate->only("key"), QStringList { "key 0" });
    EXPECT_FALSE(removed->isInKeyWindow());
}

TEST(EventAnnouncerViewLoadingTest, AViewNeverLoadedReportsNoHover)
{
    QWidget window;
    // awakeFromNib is left out on purpose: without it the view has no tracking area, so the
    // pointer moving over it is not announced.
    auto* view = new VLEventAnnouncerView(&window);
    view->setGeometry(0, 0, 100, 100);
    auto delegate = std::make_shared<AnnouncerRecordingDelegate>();
    view->setDelegate(delegate);
    kittest::pointAway();
    ASSERT_TRUE(kittest::showActive(window));
    kittest::pointAt(view, { 10, 10 });
    EXPECT_TRUE(delegate->only("hovered").isEmpty());
    EXPECT_TRUE(TrackingArea::areas(view).empty());
    kittest::pointAway();

    // Without a delegate every announcement simply goes nowhere.
    view->setDelegate(std::nullopt);
    view->setIsHovered(true);
    EXPECT_TRUE(view->isHovered());
}

} // namespace
