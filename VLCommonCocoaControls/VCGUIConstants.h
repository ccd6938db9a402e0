#pragma once

#include <QtGlobal>

// The corner radii and header height that the application's drawn windows and panels share.
class VCGUIConstants {
public:
    VCGUIConstants() = delete;

    // The remove-list window's blurred views and the coloured popover background.
    static constexpr qreal largeWindowCornerRadius = 32.0;
    // The alert window's popup background.
    static constexpr qreal alertCornerRadius = 18.0;
    // The default header band of popup backgrounds.
    static constexpr qreal popupHeaderHeight = 48.0;
    // Popup backgrounds and the About, support and preferences windows.
    static constexpr qreal popupWindowCornerRadius = 24.0;
};
