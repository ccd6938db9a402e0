#pragma once

#include "VLCocoaPackage/TransparentWindowKeyMainAcceptable.h"

#include <memory>

class TransparentWindowContentView;

// Owns a transparent, frameless window (with a clear content view filling it) that can
// become active and can carry a window-modal dialog: the sheet queue lays it over a
// parent window while an alert or a file dialog hangs on it.
class TransparentWindowController {
public:
    TransparentWindowController();
    ~TransparentWindowController();
    TransparentWindowController(const TransparentWindowController&) = delete;
    TransparentWindowController& operator=(const TransparentWindowController&) = delete;

    TransparentWindow* window() const { return m_window.get(); }
    TransparentWindowContentView* contentView() const { return m_contentView; }

private:
    std::unique_ptr<TransparentWindowKeyMainAcceptable> m_window;
    TransparentWindowContentView* m_contentView = nullptr;
};
