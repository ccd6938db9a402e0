#pragma once

#include "VLCocoaPackage/Image.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QTest>
#include <QWidget>

// Offscreen helpers for the kit's view tests: windows that really become active, a
// pointer that really moves (Qt's offscreen platform sends enter and leave for it), and
// pixels read back from a grab.
namespace kittest {

inline bool showActive(QWidget& window, const QRect& geometry = QRect(100, 100, 300, 200))
{
    window.setGeometry(geometry);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, 2000);
}

inline void deactivateAllWindows()
{
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::processEvents();
}

inline void pointAt(const QWidget* widget, const QPoint& local)
{
    QCursor::setPos(widget->mapToGlobal(local));
    QCoreApplication::processEvents();
}

// A spot that no test window covers.
inline void pointAway()
{
    QCursor::setPos(QPoint(2, 2));
    QCoreApplication::processEvents();
}

inline QImage grabImage(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A one-colour image of `size` points, with one representation.
inline ImagePtr solidImage(const QColor& color, const QSize& size, const QString& name = {})
{
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return std::make_shared<Image>(QSizeF(size), QList<QImage> { pixels }, false, name);
}

} // namespace kittest
