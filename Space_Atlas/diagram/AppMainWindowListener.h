#pragma once

class QKeyEvent;

// Gets every key press of the main window before any view does (the diagram's pointer input).
class AppMainWindowListener {
public:
    virtual ~AppMainWindowListener() = default;
    // Yes when the key was handled; the views never see it then.
    virtual bool appMainWindowWithHandle(QKeyEvent& event) = 0;
};
