/*
 * Checks that a window shows its sheets one at a time: requests for one parent queue up, the front
 * one appears with a shield and a veil over the parent, and its end removes both, runs its
 * completion and lets the next one in. Sheets begun without a response code are child windows and
 * end within the call. Those whose completion takes a code sit on a host window and, when closed
 * normally, answer after a delay, so the tests wait in the event loop. Further tests withdraw
 * waiting sheets or destroy parents and sheets while requests are pending.
 */
#include "VLCocoaPackage/SheetsManager.h"
#include "VLCocoaPackage/BlurTintView.h"
#include "VLCocoaPackage/ChildWindows.h"
#include "VLCocoaPackage/CustomPresentableSheet.h"
#include "VLCocoaPackage/NotEventTransparentView.h"
#include "VLCocoaPackage/Tabs.h"
#include "VLCocoaPackage/VLCocoaPackageSheets.h"
#include "VLCocoaPackage/WindowSheets.h"
#include "platform/MainQueue.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

// A shown window painted plain red with a button in its top-left corner.
class ParentWindow : public QWidget {
public:
    ParentWindow(QRect frame = { 100, 100, 800, 600 })
    {
        // Without a frame, frameGeometry() equals geometry(), which lets the tests expect exact
        // sheet positions.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        QPalette red = palette();
        red.setColor(QPalette::Window, Qt::red);
        setPalette(red);
        button = new QPushButton("Covered", this);
        button->setGeometry(20, 20, 120, 40);
        setGeometry(frame);
        show();
        // Later clicks go to windowHandle(), so the native window has to be up before the
        // constructor returns.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }

    // Counts children that still exist, shown or not, so a shield that was merely hidden or is
    // awaiting deferred deletion would still be counted.
    int shields() const { return int(findChildren<NotEventTransparentView*>().size()); }
    int veils() const { return int(findChildren<BlurTintView*>().size()); }

    QPushButton* button;
};

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    // Watches from outside and catches even a brief show, which a later isVisible() would miss. Qt
    // drops an event filter that is destroyed, so the counter may go before the window.
    explicit ShowCounter(QWidget* window) { window->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // False passes the event on, so the watched window behaves as usual.
        return false;
    }
};

// The caller owns the dialog. Deleting on close has to stay off, because the tests look at a sheet
// after it has closed and then free it themselves.
QDialog* makeSheet(QSize size = { 400, 300 })
{
    auto* dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->resize(size);
    return dialog;
}

// Returns once a sheet's close delay started before the call has run out: a timer of the same
// length started now fires after it.
void waitOutCloseDelay()
{
    // Shared with the timer's closure, which may still run after this function has given up
    // waiting; a reference to a local would dangle by then.
    const auto passed = std::make_shared<bool>(false);
    platform::MainQueue::asyncAfter(CustomPresentableSheet::closeDelayMs, [passed] { *passed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return *passed; }));
}

TEST(SheetsManagerTest, TwoSheetsOnOneWindowShowOneAfterTheOtherAndCompleteInOrder)
{
    ParentWindow parent;
    std::unique_ptr<QDialog> first(makeSheet()), second(makeSheet());
    QStringList events;
    Tabs::vl_beginSheet(&parent, first.get(), [&] {
        events << "first ended";
        // Records the order within one call: the completion runs before the next sheet is shown.
        events << (second->isVisible() ? "second already shown" : "second not shown yet");
    });
    Tabs::vl_beginSheet(&parent, second.get(), [&] { events << "second ended"; });

    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(first->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::FramelessWindowHint));
    // 100 + (800 - 400) / 2 = 300 across and 100 + (600 - 300) / 2 = 250 down.
    EXPECT_EQ(first->frameGeometry().topLeft(), QPoint(300, 250)) << "centred on the parent";
    // Two sheets are queued, but only the one on screen brings a shield and a veil.
    EXPECT_EQ(parent.shields(), 1);
    EXPECT_EQ(parent.veils(), 1);
    EXPECT_EQ(Tabs::vl_topSheet(&parent), first.get());
    EXPECT_TRUE(Tabs::vl_hasAnySheet(&parent));

    Tabs::vl_endSheet(first.get());
    // No events are processed after vl_endSheet(), so the completion and the next show both happen
    // inside that call.
    EXPECT_EQ(events, (QStringList { "first ended", "second not shown yet" }));
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(Tabs::vl_topSheet(&parent), second.get());
    EXPECT_EQ(parent.shields(), 1) << "the first sheet's shield went, the second's came";

    Tabs::vl_endSheet(second.get(), 7); // a child-window sheet takes no code
    EXPECT_EQ(events.last(), "second ended");
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(parent.shields(), 0);
    EXPECT_EQ(parent.veils(), 0);
    EXPECT_FALSE(Tabs::vl_hasAnySheet(&parent));
    EXPECT_EQ(Tabs::vl_topSheetSelfIfNoSheets(&parent), &parent);

    // The queue is empty again: a new request shows at once.
    std::unique_ptr<QDialog> third(makeSheet());
    Tabs::vl_beginSheet(&parent, third.get());
    EXPECT_TRUE(third->isVisible());
    Tabs::vl_endSheet(third.get());
}

TEST(SheetsManagerTest, QueuesOfTwoWindowsAreIndependent)
{
    ParentWindow left({ 0, 0, 500, 400 }), right({ 600, 0, 500, 400 });
    std::unique_ptr<QDialog> a(makeSheet({ 200, 100 })), b(makeSheet({ 200, 100 }));
    Tabs::vl_beginSheet(&left, a.get());
    Tabs::vl_beginSheet(&right, b.get());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    // Centred on its own parent: 600 + (500 - 200) / 2 = 750 and (400 - 100) / 2 = 150.
    EXPECT_EQ(b->frameGeometry().topLeft(), QPoint(750, 150));
    Tabs::vl_endSheet(b.get());
    EXPECT_TRUE(a->isVisible());
    Tabs::vl_endSheet(a.get());
}

TEST(SheetsManagerTest, EndingAWaitingSheetHasNoEffectUntilItsTurn)
{
    ParentWindow parent;
    std::unique_ptr<QDialog> first(makeSheet()), second(makeSheet());
    int secondEnded = 0;
    Tabs::vl_beginSheet(&parent, first.get());
    Tabs::vl_beginSheet(&parent, second.get(), [&] { ++secondEnded; });
    // The call is ignored, not remembered: the second sheet still appears after the first and
    // needs an end of its own.
    Tabs::vl_endSheet(second.get());
    EXPECT_EQ(secondEnded, 0);
    Tabs::vl_endSheet(first.get());
    EXPECT_TRUE(second->isVisible());
    Tabs::vl_endSheet(second.get());
    EXPECT_EQ(secondEnded, 1);
}

TEST(SheetsManagerTest, AWithdrawnWaitingSheetIsNeverShownAndEndsAtOnce)
{
    ParentWindow parent;
    std::unique_ptr<QDialog> shown(makeSheet()), window(makeSheet()), dialog(makeSheet()), stray(makeSheet());
    QStringList events;
    Tabs::vl_beginSheet(&parent, shown.get(), [&] { events << "shown ended"; });
    Tabs::vl_beginSheet(&parent, window.get(), [&] { events << "window ended"; });
    Tabs::vl_beginSheet(&parent, dialog.get(), [&](int r) { events << QString("dialog %1").arg(r); });
    ShowCounter windowShows(window.get()), dialogShows(dialog.get());

    // Withdrawing works on waiting requests only, and the result tells whether one was removed.
    EXPECT_FALSE(Tabs::vl_withdrawSheet(shown.get())) << "the shown one ends by closing";
    EXPECT_FALSE(Tabs::vl_withdrawSheet(stray.get())) << "never queued";
    EXPECT_TRUE(Tabs::vl_withdrawSheet(window.get()));
    EXPECT_TRUE(Tabs::vl_withdrawSheet(dialog.get()));
    EXPECT_FALSE(Tabs::vl_withdrawSheet(dialog.get())) << "gone from the queue";
    // Both completions ran inside the withdraw calls, with no wait. The one that takes a code gets
    // the cancel code.
    EXPECT_EQ(
        events, (QStringList { "window ended", QString("dialog %1").arg(WindowSheets::CancelResponse) }));
    EXPECT_TRUE(shown->isVisible());

    Tabs::vl_endSheet(shown.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.last() == "shown ended"; }));
    EXPECT_EQ(windowShows.shows, 0);
    EXPECT_EQ(dialogShows.shows, 0);
    EXPECT_EQ(parent.shields(), 0) << "nothing was waiting any more";
    // Three requests gave three entries, so no completion ran a second time when the shown sheet
    // ended.
    EXPECT_EQ(events.size(), 3);
}

// What a colour becomes under a translucent one painted over it.
QColor over(const QColor& below, const QColor& veil)
{
    // Blends each channel for an opaque lower colour: a channel of 0.4 under a veil of 0 with
    // alpha 0.5 becomes 0 * 0.5 + 0.4 * 0.5 = 0.2.
    const double a = veil.alphaF();
    return QColor::fromRgbF(float(veil.redF() * a + below.redF() * (1 - a)),
        float(veil.greenF() * a + below.greenF() * (1 - a)),
        float(veil.blueF() * a + below.blueF() * (1 - a)));
}

TEST(SheetsManagerTest, ASheetDimsADarkParentInsteadOfTurningItGrey)
{
    const QColor dark(0x20, 0x48, 0x72);
    ParentWindow parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, dark);
    parent.setPalette(palette);
    std::unique_ptr<QDialog> sheet(makeSheet());
    Tabs::vl_beginSheet(&parent, sheet.get());

    const QImage covered = parent.grab().toImage();
    const QColor seen = covered.pixelColor(760, 560); // beside the sheet, under the veil
    const QColor expected = over(dark, BlurTintView::defaultTintColor());
    EXPECT_LT(seen.lightness(), dark.lightness()) << seen.name(QColor::HexArgb).toStdString();
    // Blending in 8-bit channels rounds, hence a tolerance of 2 for each.
    EXPECT_NEAR(seen.red(), expected.red(), 2) << seen.name(QColor::HexArgb).toStdString();
    EXPECT_NEAR(seen.green(), expected.green(), 2) << seen.name(QColor::HexArgb).toStdString();
    EXPECT_NEAR(seen.blue(), expected.blue(), 2) << seen.name(QColor::HexArgb).toStdString();
    Tabs::vl_endSheet(sheet.get());
    EXPECT_EQ(parent.grab().toImage().pixelColor(760, 560), dark) << "the veil goes with the sheet";
}

TEST(SheetsManagerTest, ClicksOnTheCoveredWindowAreEaten)
{
    ParentWindow parent;
    std::unique_ptr<QDialog> sheet(makeSheet());
    QSignalSpy clicked(parent.button, &QPushButton::clicked);
    Tabs::vl_beginSheet(&parent, sheet.get());

    // The point lies inside the button, which spans 20 to 139 across and 20 to 59 down, so without
    // the shield childAt() would find the button.
    EXPECT_TRUE(qobject_cast<NotEventTransparentView*>(parent.childAt(QPoint(60, 40))))
        << "the shield lies over the content; the veil lets clicks through to it";
    // Sent to the native window so that Qt picks the widget under the point; a click sent to the
    // button itself would bypass the shield.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(clicked.count(), 0);

    // The veil dims the parent's content.
    const QRgb covered = parent.grab().toImage().pixel(400, 400);
    EXPECT_NE(covered, QColor(Qt::red).rgb());

    Tabs::vl_endSheet(sheet.get());
    EXPECT_EQ(parent.grab().toImage().pixel(400, 400), QColor(Qt::red).rgb());
    // The same click now arrives, which shows that the point was right and that the shield was
    // what stopped it before.
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(SheetsManagerTest, AChildWindowSheetStaysCentredAndComesBackToFront)
{
    ParentWindow parent;
    std::unique_ptr<QDialog> sheet(makeSheet());
    Tabs::vl_beginSheet(&parent, sheet.get());
    // The sheet is centred again after each change. Here 100 + (1000 - 400) / 2 = 400 and 100 +
    // (800 - 300) / 2 = 350; moving the parent to the origin takes 100 off both, and shrinking the
    // sheet to 200 by 100 adds 100 to both.
    parent.setGeometry(100, 100, 1000, 800);
    EXPECT_EQ(sheet->frameGeometry().topLeft(), QPoint(400, 350));
    parent.move(0, 0);
    EXPECT_EQ(sheet->frameGeometry().topLeft(), QPoint(300, 250));
    sheet->resize(200, 100);
    EXPECT_EQ(sheet->frameGeometry().topLeft(), QPoint(400, 350));
    EXPECT_EQ(ChildWindows::childWindows(&parent), QList<QWidget*> { sheet.get() });
    // The transient parent tells the window system to keep the sheet above its parent.
    EXPECT_EQ(sheet->windowHandle()->transientParent(), parent.windowHandle());
    Tabs::vl_endSheet(sheet.get());
    EXPECT_TRUE(ChildWindows::childWindows(&parent).isEmpty());
}

TEST(SheetsManagerTest, TwoDialogsOnOneWindowAnswerOneAfterTheOther)
{
    ParentWindow parent;
    QSignalSpy clicked(parent.button, &QPushButton::clicked);
    std::unique_ptr<QDialog> first(makeSheet()), second(makeSheet({ 300, 200 }));
    QList<int> responses;
    // Starts at -1 so that a later 0 can only have been written by the completion.
    int shieldsAtFirstAnswer = -1;
    Tabs::vl_beginSheet(&parent, first.get(), [&](int response) {
        responses << response;
        shieldsAtFirstAnswer = parent.shields();
    });
    Tabs::vl_beginSheet(&parent, second.get(), [&](int response) { responses << response; });

    ASSERT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // A sheet with a response code is not attached to the parent directly: a clear window lies
    // between them, and that is the parent's child window.
    QWidget* host = WindowSheets::sheetParent(first.get());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->frameGeometry(), parent.frameGeometry()) << "the clear host covers the parent";
    EXPECT_EQ(Tabs::vl_topSheet(&parent), first.get());
    QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(clicked.count(), 0);

    first->accept();
    // Ending has two stages: accept() detaches the host at once, but the answer waits for the
    // close delay and needs the event loop.
    EXPECT_TRUE(responses.isEmpty()) << "answered only once the host has gone";
    EXPECT_TRUE(ChildWindows::childWindows(&parent).isEmpty()) << "the host is detached at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !responses.isEmpty(); }, 2000));
    EXPECT_EQ(responses, QList<int> { QDialog::Accepted });
    EXPECT_EQ(shieldsAtFirstAnswer, 0) << "shield and veil removed before the answer";
    // The second dialog is already up when the wait returns, so it follows the first answer
    // without a further delay.
    EXPECT_TRUE(second->isVisible());

    // Unlike a child-window sheet, a dialog passes the given code on to its completion.
    Tabs::vl_endSheet(second.get(), 42);
    ASSERT_TRUE(QTest::qWaitFor([&] { return responses.size() == 2; }, 2000));
    EXPECT_EQ(responses.last(), 42);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(parent.shields(), 0);
}

TEST(SheetsManagerTest, AnAlertAnswersWithTheButtonPressed)
{
    ParentWindow parent;
    QMessageBox alert(QMessageBox::Warning, "Title", "Text", QMessageBox::Ok | QMessageBox::Cancel);
    // Empty until answered, so a missing answer cannot be mistaken for a code of 0.
    std::optional<int> response;
    VLCocoaPackage::vl_beginSheetModalForWindow(&alert, &parent, [&](int r) { response = r; });
    ASSERT_TRUE(alert.isVisible());
    EXPECT_EQ(alert.windowModality(), Qt::WindowModal);
    alert.button(QMessageBox::Cancel)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 2000));
    // The answer is the standard button's own value, not Accepted or Rejected.
    EXPECT_EQ(*response, QMessageBox::Cancel);
}

TEST(SheetsManagerTest, DestroyingAWindowEndsItsRequestsAndDropsItsQueue)
{
    // Raw storage allows a second window to be built at the same address, which the heap would not
    // promise; state left under the old address would then show up. The destructor has to be
    // called by hand.
    alignas(ParentWindow) unsigned char storage[sizeof(ParentWindow)];
    auto* parent = new (storage) ParentWindow;
    std::unique_ptr<QDialog> shown(makeSheet()), waitingDialog(makeSheet()), waitingWindow(makeSheet());
    QStringList events;
    // Counted against a baseline, because the manager is shared with the other tests in the
    // process.
    const std::size_t queuesBefore = SheetsManager::shared().queueCount();
    Tabs::vl_beginSheet(parent, shown.get(), [&] { events << "shown ended"; });
    Tabs::vl_beginSheet(parent, waitingDialog.get(), [&](int r) { events << QString("dialog %1").arg(r); });
    Tabs::vl_beginSheet(parent, waitingWindow.get(), [&] { events << "window ended"; });
    // Three requests for one parent share a single queue.
    EXPECT_EQ(SheetsManager::shared().queueCount(), queuesBefore + 1);

    parent->~ParentWindow();
    // The completions run inside the destructor, in queue order, and the waiting dialog answers 0
    // although it was not shown.
    EXPECT_EQ(events, (QStringList { "shown ended", "dialog 0", "window ended" }));
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(waitingDialog->isVisible());
    EXPECT_FALSE(waitingWindow->isVisible());
    EXPECT_EQ(SheetsManager::shared().queueCount(), queuesBefore);

    // A new window at the very same address starts with an empty queue.
    parent = new (storage) ParentWindow;
    std::unique_ptr<QDialog> next(makeSheet());
    Tabs::vl_beginSheet(parent, next.get());
    EXPECT_TRUE(next->isVisible());
    Tabs::vl_endSheet(next.get());
    parent->~ParentWindow();
}

TEST(SheetsManagerTest, DestroyingAWindowUnderAShownDialogAnswersCancel)
{
    auto parent = std::make_unique<ParentWindow>();
    std::unique_ptr<QDialog> dialog(makeSheet());
    std::optional<int> response;
    Tabs::vl_beginSheet(parent.get(), dialog.get(), [&](int r) { response = r; });
    ASSERT_TRUE(dialog->isVisible());
    parent.reset();
    // Checked without waiting: when the parent goes, the dialog is cancelled at once and the close
    // delay is skipped.
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(*response, WindowSheets::CancelResponse);
    EXPECT_FALSE(dialog->isVisible());
    waitOutCloseDelay(); // nothing is left to run twice
    EXPECT_EQ(*response, WindowSheets::CancelResponse);
}

TEST(SheetsManagerTest, ASheetWindowDestroyedWhileShownOrWaitingLetsTheQueueMoveOn)
{
    ParentWindow parent;
    // Raw pointers, because the test deletes these two itself while their requests are pending.
    auto* shown = makeSheet();
    auto* waiting = makeSheet();
    std::unique_ptr<QDialog> last(makeSheet());
    QStringList events;
    Tabs::vl_beginSheet(&parent, shown, [&] { events << "shown"; });
    Tabs::vl_beginSheet(&parent, waiting, [&] { events << "waiting"; });
    Tabs::vl_beginSheet(&parent, last.get(), [&] { events << "last"; });
    delete waiting;
    delete shown;
    // The waiting sheet was deleted first but is reported second: its request keeps its place and
    // completes when its turn comes, without a window to show.
    EXPECT_EQ(events, (QStringList { "shown", "waiting" }));
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(parent.shields(), 1);
    Tabs::vl_endSheet(last.get());
}

TEST(SheetsManagerTest, ASheetThatClosesItselfEndsAndTheNextOneFollows)
{
    ParentWindow parent;
    std::unique_ptr<QDialog> dialog(makeSheet()), next(makeSheet());
    // A plain widget has no result code of its own; closing it answers with 0.
    auto plain = std::make_unique<QWidget>();
    plain->resize(200, 100);
    QStringList events;
    Tabs::vl_beginSheet(&parent, dialog.get(), [&] { events << "dialog"; });
    Tabs::vl_beginSheet(&parent, plain.get(), [&](int r) { events << QString("plain %1").arg(r); });
    Tabs::vl_beginSheet(&parent, next.get(), [&] { events << "next"; });

    dialog->accept(); // its own button, not vl_endSheet
    EXPECT_EQ(events, QStringList { "dialog" });
    ASSERT_TRUE(plain->isVisible());
    plain->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, 2000));
    EXPECT_EQ(events.last(), "plain 0");
    EXPECT_TRUE(next->isVisible());
    next->reject();
    EXPECT_EQ(events.last(), "next");
    EXPECT_EQ(parent.shields(), 0);
}

TEST(SheetsManagerTest, ARequestWithoutAParentIsCancelledAtOnce)
{
    std::unique_ptr<QDialog> dialog(makeSheet());
    std::optional<int> response;
    // Without a parent there is no window to queue on, so the completion runs before the call
    // returns and the caller is not left waiting for an answer.
    Tabs::vl_beginSheet(nullptr, dialog.get(), [&](int r) { response = r; });
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(*response, WindowSheets::CancelResponse);
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
