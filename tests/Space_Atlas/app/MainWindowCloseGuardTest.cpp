#include "Space_Atlas/app/MainWindowCloseGuard.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The window closes only when the guard's question answers yes.
TEST(MainWindowCloseGuard, KeepsTheWindowOpenWhenTheAnswerIsNo)
{
    QWidget window;
    window.show();
    bool mayClose = false;
    int asked = 0;
    new MainWindowCloseGuard(&window, [&] {
        ++asked;
        return mayClose;
    });
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    mayClose = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(asked, 2);
}

} // namespace
