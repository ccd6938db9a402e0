#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>

class QAbstractButton;

// The window of alert layouts: it keeps exactly the style it was given (a borderless one
// is frameless) and still takes the keyboard, so Return and Escape reach the buttons
// that carry those keys. The dialog never dismisses itself: Escape, Return and a close
// asked for by the window manager only click the button carrying that key (Escape's
// button for a close), and without such a button nothing happens. A close asked for by
// the program closes it.
class AlertWindowCanBecomeKeyWindow : public QDialog {
public:
    // The capability bits of WindowWithCustomControls::StyleMask; 0 is borderless.
    explicit AlertWindowCanBecomeKeyWindow(
        const QRect& contentRect = {}, unsigned styleMask = 0, QWidget* parent = nullptr);

    unsigned styleMask() const { return m_styleMask; }
    bool canBecomeKeyWindow() const { return true; }

    // The buttons that Escape and Return click, as a layout's key equivalents.
    void setKeyEquivalentButtons(QAbstractButton* escapeButton, QAbstractButton* returnButton);
    QAbstractButton* escapeButton() const { return m_escapeButton; }
    QAbstractButton* returnButton() const { return m_returnButton; }

    // Reached by the dialog's own machinery: answered like Escape instead of closing.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pressEscape();

    unsigned m_styleMask;
    QPointer<QAbstractButton> m_escapeButton;
    QPointer<QAbstractButton> m_returnButton;
};
