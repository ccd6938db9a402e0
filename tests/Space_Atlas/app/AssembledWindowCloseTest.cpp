#include "AssembledWindowFixture.h"

#include "Space_Atlas/app/AppMainWindow.h"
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

class AssembledWindowClose : public AssembledWindowFixture {
protected:
    void SetUp() override
    {
        AssembledWindowFixture::SetUp();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void TearDown() override
    {
        PerformerQueues::resumeStartingItems();
        AssembledWindowFixture::TearDown();
        QApplication::setQuitOnLastWindowClosed(true);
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
        deliverX11(&request);
    }

    void clickInWindow(QPoint point) { clickInWindowByX11(point); }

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
        return *openReviewSheetFor(QStringLiteral("big.bin"));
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
