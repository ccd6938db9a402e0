#include "platform/ProcessLimits.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    // Four walkers keep many folders open at once on a big disk.
    platform::raiseOpenFileLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Space Atlas"));
    QApplication::setDesktopFileName(QStringLiteral("space-atlas"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Space Atlas"));
    window.resize(1100, 700);
    window.show();
    return app.exec();
}
