#include "AssembledWindowFixture.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainWindowCloseGuard.h"
#include "Space_Atlas/app/MainWindowCollectionFooter.h"
#include "Space_Atlas/controls/RemoveAndReviewButton.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/RemoveListViewController.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <future>

namespace {

// The offscreen platform has no X server, so the tests pick the numbers a real connection would
// hand out: the WM_PROTOCOLS and WM_DELETE_WINDOW atoms and the input extension's opcode.
constexpr MainWindowCloseGuard::X11Codes x11Codes { 301, 302, 131 };

class AssembledWindowClose : public AssembledWindowFixture {
protected:
    void SetUp() override
    {
        AssembledWindowFixture::SetUp();
        QApplication::setQuitOnLastWindowClosed(false);
        MainWindowCloseGuard::install(assembly(), x11Codes);
    }

    void TearDown() override
    {
        PerformerQueues::resumeStartingItems();
        AssembledWindowFixture::TearDown();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    // An event of the X11 connection as it reaches the application before Qt reads it.
    static void deliver(void* event)
    {
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
    }

    // The window manager asks the main window to close (its close request, Alt+F4).
    void requestClose()
    {
        xcb_client_message_event_t request {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = xcb_window_t(window().winId());
        request.type = x11Codes.protocols;
        request.data.data32[0] = x11Codes.deleteWindow;
        deliver(&request);
    }

    // A click of the primary button at `point` of the main window as the input extension
    // reports it: to the native window under the point (the window itself or a native part of
    // it), in that one's coordinates.
    void clickInWindow(QPoint point)
    {
        QWindow* target = window().windowHandle();
        QPoint local = point;
        for (QWindow* part : target->findChildren<QWindow*>()) {
            if (part->handle() && part->isVisible() && part->geometry().contains(point)) {
                target = part;
                local = point - part->geometry().topLeft();
            }
        }
        const qreal scale = target->devicePixelRatio();
        for (const auto type : { XCB_INPUT_BUTTON_PRESS, XCB_INPUT_BUTTON_RELEASE }) {
            xcb_input_button_press_event_t click {};
            click.response_type = XCB_GE_GENERIC;
            click.extension = x11Codes.inputExtension;
            click.event_type = type;
            click.detail = 1;
            click.event = xcb_window_t(target->winId());
            click.event_x = xcb_input_fp1616_t(local.x() * scale * 65536);
            click.event_y = xcb_input_fp1616_t(local.y() * scale * 65536);
            deliver(&click);
        }
    }

    QPoint closeButtonCentre()
    {
        QWidget* close = window().button(WindowWithCustomControls::WindowButton::Close);
        EXPECT_TRUE(close && close->isVisible());
        return close ? close->mapTo(&window(), close->rect().center()) : QPoint();
    }

    // Scans, collects big.bin and opens the review sheet from the footer.
    QDialog& openReviewSheet()
    {
        scanWork();
        DoCollectionController& collection = *assembly().collection();
        EXPECT_TRUE(collection.model().addItemsByFilePaths({ QFile::encodeName(pathIn(QStringLiteral("big.bin"))) }));
        settle();
        clickAt(*assembly().collectionArea().footer()->mainActionButton());
        EXPECT_TRUE(collection.commands().isReviewWindowVisible());
        auto* sheet = window().findChild<QDialog*>(QStringLiteral("RemoveListSheet"));
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }

    // Opens the review sheet of a command not yet started, checks that Qt drops a click on
    // the close button and that a click elsewhere does nothing, then closes through `close`.
    void expectCloseOverTheSheetQuits(const std::function<void()>& close)
    {
        QDialog& sheet = openReviewSheet();
        ASSERT_TRUE(sheet.isVisible());
        ASSERT_EQ(QApplication::activeModalWidget(), &sheet);
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, closeButtonCentre());
        settle();
        ASSERT_TRUE(window().isVisible());
        clickInWindow(closeButtonCentre() + QPoint(200, 0));
        settle();
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(sheet.isVisible());

        close();
        QTRY_VERIFY_WITH_TIMEOUT(!window().isVisible(), 3000);
        EXPECT_FALSE(assembly().collection()->commands().isReviewWindowVisible());
        EXPECT_TRUE(QFile::exists(pathIn(QStringLiteral("big.bin"))));
    }

    // Answers the next application-modal alert with its button titled `title`; `asked`
    // learns whether one came.
    static void answerAlertWith(const QString& title, bool& asked)
    {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, title, &asked] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->windowModality() != Qt::ApplicationModal)
                return;
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                if (button->text() == title && button->isVisible()) {
                    asked = true;
                    poll->deleteLater();
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
        });
        poll->start(20);
    }
};

// The window's close button and the window manager's close request, both of which Qt drops
// while the sheet blocks the window, close the review sheet and the window as Quit does. A
// click elsewhere on the window does nothing, and without a sheet the request is Qt's.
TEST_F(AssembledWindowClose, TheCloseButtonOverAFinishedOrUnstartedSheetQuits)
{
    expectCloseOverTheSheetQuits([this] { clickInWindow(closeButtonCentre()); });
}

TEST_F(AssembledWindowClose, TheWindowManagersCloseOverAFinishedOrUnstartedSheetQuits)
{
    requestClose();
    settle();
    EXPECT_TRUE(window().isVisible());
    expectCloseOverTheSheetQuits([this] { requestClose(); });
}

// During a run it asks as Quit does: "Continue" keeps the window and the sheet, "Stop and
// Quit" closes the window and lets the performers start no further item.
TEST_F(AssembledWindowClose, CloseDuringARunAsksFirst)
{
    QDialog& sheet = openReviewSheet();
    ASSERT_TRUE(sheet.isVisible());
    // The run's completion reports wait behind this until the end of the case.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    PerformerQueues::progressQueue().async([released] { released.wait(); });
    auto* review = sheet.findChild<RemoveListViewController*>();
    ASSERT_NE(review, nullptr);
    clickAt(*review->removeButton());
    ASSERT_TRUE(assembly().collection()->commands().isProcessingFiles());

    bool asked = false;
    answerAlertWith(DoCollectionControllerLocalizable::quitWhileProcessingContinueBtn(), asked);
    clickInWindow(closeButtonCentre());
    QTRY_VERIFY_WITH_TIMEOUT(asked, 5000);
    settle();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(PerformerQueues::startsItems());

    asked = false;
    answerAlertWith(DoCollectionControllerLocalizable::quitWhileProcessingStopBtn(), asked);
    requestClose();
    QTRY_VERIFY_WITH_TIMEOUT(asked, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!window().isVisible(), 3000);
    EXPECT_FALSE(PerformerQueues::startsItems());

    release.set_value();
    PerformerQueues::resumeStartingItems();
    PerformerQueues::waitUntilIdle();
}

} // namespace
