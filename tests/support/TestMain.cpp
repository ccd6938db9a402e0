#include "UnprivilegedProbe.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// One main for every test binary: widgets need a QApplication, and tests must run
// without a display, so Qt's offscreen platform is the default. Started to run one
// unprivileged probe, it runs only that.
int main(int argc, char** argv)
{
    if (const std::optional<int> probeStatus = testsupport::UnprivilegedProbe::runFromCommandLine(argc, argv))
        return *probeStatus;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
