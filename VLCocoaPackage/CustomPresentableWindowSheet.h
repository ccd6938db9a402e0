#pragma once

#include "VLCocoaPackage/PresentableSheet.h"
#include "platform/NotificationCenter.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CustomSheetController;

// A window shown as a child-window sheet over its parent (see `CustomSheetController`).
// It ends when "vl_shouldBeClosedNotification" is posted for its window
// (`Tabs::vl_endSheet`); then its completion runs and its listeners are told.
class CustomPresentableWindowSheet : public PresentableSheet,
                                     public std::enable_shared_from_this<CustomPresentableWindowSheet> {
public:
    CustomPresentableWindowSheet(QWidget* window, std::function<void()> completion);
    ~CustomPresentableWindowSheet() override;

    WeakDelegates<PresentableSheetListener>& listeners() override { return m_listeners; }
    void presentOnWindow(QWidget* parentWindow) override;
    QWidget* parentWindow() const override { return m_parentWindow; }
    QWidget* sheetWindow() const override { return m_window; }
    void withdraw() override;
    void parentWindowDestroyed() override;

    QWidget* window() const { return m_window; }

private:
    void finish();

    WeakDelegates<PresentableSheetListener> m_listeners;
    QPointer<QWidget> m_parentWindow;
    std::function<void()> m_completion;
    QPointer<QWidget> m_window;
    std::weak_ptr<CustomSheetController> m_controller;
    platform::NotificationCenter::Token m_closeObservation = 0;
    bool m_presented = false;
    bool m_ended = false;
};
