#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

// Presents one window as a sheet over a root window: the root's content is covered by a
// click shield and a translucent veil, and the sheet floats centred over the root as a
// window-modal child window that stays centred when either window changes and becomes
// active again whenever the root does. While its sheet is shown the controller keeps
// itself alive; it is released once the sheet is closed, by `endSheet` or by the sheet
// window hiding itself. One sheet per controller.
class CustomSheetController : public QObject, public std::enable_shared_from_this<CustomSheetController> {
public:
    static std::shared_ptr<CustomSheetController> create(
        QWidget* rootWindow, std::function<void()> completion = {});
    ~CustomSheetController() override;

    void beginSheetWithWindow(QWidget* window);
    // Closes the sheet (running the completion once); nothing when none is shown.
    void endSheet();
    // Ends the sheet of a root that is being destroyed, without touching the root.
    void rootWindowDestroyed();

    void parentWindowSizeDidChange();
    void parentWindowDidBecomeKey();
    void presentedWindowDidResize();

    QWidget* rootWindow() const { return m_rootWindow; }
    QWidget* sheet() const { return m_sheet; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CustomSheetController(QWidget* rootWindow, std::function<void()> completion);
    void centreSheet();
    void runCloseSteps();

    QPointer<QWidget> m_rootWindow;
    std::function<void()> m_closeEvent;
    QPointer<QWidget> m_sheet;
    std::function<void()> m_completion;
    QPointer<QWidget> m_shield;
    QPointer<QWidget> m_veil;
    QMetaObject::Connection m_rootDestroyed;
    QMetaObject::Connection m_sheetDestroyed;
};
