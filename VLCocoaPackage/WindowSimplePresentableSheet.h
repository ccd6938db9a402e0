#pragma once

#include "VLCocoaPackage/SimplePresentableSheet.h"

#include <QPointer>
#include <QWidget>

// A window (a dialog, a message box, a file dialog or a plain window) begun as a
// standard sheet: it ends by its own buttons when it is a dialog, or through
// `Tabs::vl_endSheet`.
class WindowSimplePresentableSheet : public SimplePresentableSheet {
public:
    explicit WindowSimplePresentableSheet(QWidget* window)
        : m_window(window)
    {
    }

    void baseBeginCustomSheetModalFor(QWidget* host, std::function<void(int response)> handler) override;
    QWidget* window() const override { return m_window; }

private:
    QPointer<QWidget> m_window;
};
