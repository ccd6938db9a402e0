/*
 * Turns Escape, Return and outside close requests into clicks on two registered buttons, so the
 * buttons' own handlers decide what happens. The buttons are held weakly, and deleting one leaves
 * its key without effect.
 */
#include "VLCommonCocoaControls/AlertWindowCanBecomeKeyWindow.h"

#include "VLCocoaPackage/WindowWithCustomControls.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>

AlertWindowCanBecomeKeyWindow::AlertWindowCanBecomeKeyWindow(
    const QRect& contentRect, unsigned styleMask, QWidget* parent)
    : QDialog(parent)
    , m_styleMask(styleMask)
{
    // The default mask 0 lacks the `Titled` bit and so gives a frameless window.
    if (!(styleMask & WindowWithCustomControls::Titled))
        setWindowFlag(Qt::FramelessWindowHint, true);
    // A default-constructed rectangle is invalid, which leaves size and position to Qt.
    if (contentRect.isValid())
        setGeometry(contentRect);
}

void AlertWindowCanBecomeKeyWindow::setKeyEquivalentButtons(
    QAbstractButton* escapeButton, QAbstractButton* returnButton)
{
    m_escapeButton = escapeButton;
    m_returnButton = returnButton;
}

void AlertWindowCanBecomeKeyWindow::reject()
{
    pressEscape();
}

void AlertWindowCanBecomeKeyWindow::pressEscape()
{
    // `click()` does nothing on a disabled button, so disabling it also blocks Escape.
    if (m_escapeButton)
        m_escapeButton->click();
}

void AlertWindowCanBecomeKeyWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        pressEscape();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_returnButton)
            m_returnButton->click();
        break;
    default:
        QDialog::keyPressEvent(event);
        // Returns before `accept()` below, so the base class's decision about the event stands.
        return;
    }
    event->accept();
}

void AlertWindowCanBecomeKeyWindow::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous()) {
        // The window manager's close button: the alert decides, as for Escape.
        event->ignore();
        pressEscape();
        return;
    }
    // The program's own close: hide without the dialog's reject step.
    QWidget::closeEvent(event);
}
