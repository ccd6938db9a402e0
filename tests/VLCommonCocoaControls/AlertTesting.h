#pragma once

#include "VLCommonCocoaControls/VLAlert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Offscreen helpers for alert tests: a plain parent window, and a modal run driven by
// steps that run once the alert's window is up.
namespace alerttest {

// A shown, active top-level window to hang sheets on.
class ParentWindow : public QWidget {
public:
    explicit ParentWindow(QRect frame = { 100, 100, 900, 600 })
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(frame);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
};

inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the alert modally; `steps` runs inside the modal loop with the alert's window
// shown. A step that does not end the alert leaves it to the test's later keys.
inline int runModal(const std::shared_ptr<VLAlert>& alert, const std::function<void(QDialog*)>& steps)
{
    // A test whose steps never answer fails instead of hanging.
    const QPointer<QDialog> guarded = alert->window();
    QTimer::singleShot(5000, [guarded] {
        if (guarded && guarded->isVisible()) {
            ADD_FAILURE() << "the alert was never answered";
            guarded->done(-1);
        }
    });
    QTimer::singleShot(0, [alert, steps] {
        QDialog* window = alert->window();
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
        steps(window);
    });
    return alert->runModal();
}

inline void press(QWidget* window, Qt::Key key)
{
    QTest::keyClick(window, key);
}

// The close a window manager asks for (its title-bar button): a spontaneous close event.
inline void closeFromWindowManager(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() keeps the event spontaneous, as the platform's delivery does.
    qApp->notify(window, &event);
}

} // namespace alerttest
