#pragma once

#include <QPointer>

class VLCocoaPlainWindow;
class QWidget;

// The news window: a plain window with a title and a close button.
class NewsDialogWC {
public:
    static NewsDialogWC& sharedController();

    QWidget* window();
    void showWindow();
    void hideItself();

private:
    NewsDialogWC() = default;

    QPointer<VLCocoaPlainWindow> m_window;
};
