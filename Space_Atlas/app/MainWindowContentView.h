#pragma once

#include "VLCocoaPackage/NSViewWindowDraggable.h"

// The main window's rounded content: the window background picture with its faded border,
// corners cut at a radius of 32; dragging its background moves the window.
class MainWindowContentView : public NSViewWindowDraggable {
public:
    static constexpr qreal cornerRadius = 32.0;
    static inline const QString backgroundImageName = QStringLiteral("mainWindowBackground");

    explicit MainWindowContentView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
