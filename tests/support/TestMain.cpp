#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// One main for every test binary: widgets need a QApplication, and tests must run
// without a display, so Qt's offscreen platform is the default.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
