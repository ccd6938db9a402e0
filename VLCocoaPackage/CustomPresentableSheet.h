#pragma once

#include "VLCocoaPackage/PresentableSheet.h"
#include "VLCocoaPackage/SimplePresentableSheet.h"
#include "VLCocoaPackage/TransparentWindowController.h"
#include "VLCocoaPackage/WindowSheets.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CustomSheetController;

// An alert, file dialog or response-style window shown on its parent in the kit's style:
// a transparent host window is laid over the parent as a child-window sheet (with the
// shield and veil) and the dialog hangs on the host as a standard sheet. When the dialog
// ends, the host is detached at once and closed 0.1 s later; then the handler gets the
// response and the listeners are told.
class CustomPresentableSheet : public PresentableSheet,
                               public std::enable_shared_from_this<CustomPresentableSheet> {
public:
    using CompletionHandler = std::function<void(int response)>;

    CustomPresentableSheet(
        std::shared_ptr<SimplePresentableSheet> presentationSheet, CompletionHandler completionHandler);
    ~CustomPresentableSheet() override;

    WeakDelegates<PresentableSheetListener>& listeners() override { return m_listeners; }
    void presentOnWindow(QWidget* parentWindow) override;
    QWidget* parentWindow() const override { return m_parentWindow; }
    QWidget* sheetWindow() const override;
    void withdraw() override;
    void parentWindowDestroyed() override;

    TransparentWindow* hostWindow() const { return m_tmpWindow.window(); }

    // Between the dialog's end and the host's close.
    static constexpr int closeDelayMs = 100;

private:
    void presentationDidEnd(int response);
    void finish(int response);

    TransparentWindowController m_tmpWindow;
    WeakDelegates<PresentableSheetListener> m_listeners;
    QPointer<QWidget> m_parentWindow;
    CompletionHandler m_completionHandler;
    std::shared_ptr<SimplePresentableSheet> m_presentationSheet;
    std::shared_ptr<CustomSheetController> m_controller;
    bool m_presented = false;
    bool m_presentationEnded = false;
    int m_response = WindowSheets::CancelResponse;
    bool m_ended = false;
};
