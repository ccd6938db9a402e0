/*
 * Shows the first item of whichever controller took control last, in a single shared window.
 * beginControl releases the previous controller, registers the new one and calls reloadData, which
 * fetches the item back through the controller and passes it to the title and the view. Resize and
 * show events of the view prompt it to show an item that was waiting, and key presses are
 * forwarded to the controller's target.
 */
#include "Space_Atlas/browser/QuickLookWindow.h"

#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/browser/SimpleQuickLookPreviewView.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/WindowCentring.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Guarded: the application may delete its top-level widgets when it ends.
QPointer<QuickLookWindow> sharedWindow;

} // namespace

QuickLookWindow& QuickLookWindow::shared()
{
    // The pointer turns null when the window is deleted, for instance along with the owner that
    // showOver made its parent, and the next call makes a new one.
    if (!sharedWindow)
        sharedWindow = new QuickLookWindow;
    return *sharedWindow;
}

bool QuickLookWindow::sharedExists()
{
    return !sharedWindow.isNull();
}

QuickLookWindow::QuickLookWindow()
    : QWidget(nullptr, Qt::Tool)
    , m_title(new QLabel(this))
    , m_view(new SimpleQuickLookPreviewView(this))
{
    // Opening does not take activation, so the list keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(560, 480);
    // The program's dark look: the panels' dark blue under light text.
    QPalette dark = palette();
    QColor background = FigmaColor(FigmaColor::dark_1__88percents_).color();
    background.setAlpha(255);
    dark.setColor(QPalette::Window, background);
    dark.setColor(QPalette::Base, background);
    const QColor text = FigmaColor(FigmaColor::text_caption1__92percents_).color();
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Text, text);
    setPalette(dark);
    setAutoFillBackground(true);
    m_title->setAlignment(Qt::AlignCenter);
    // QLabel would otherwise detect rich text by itself, and a file name containing markup would
    // not appear as written.
    m_title->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_title);
    layout->addWidget(m_view, 1);
    m_view->installEventFilter(this);
}

void QuickLookWindow::beginControl(QuickLookController* controller)
{
    // A controller that opens the window again is not released first, but its items are still
    // reloaded.
    if (m_controller && m_controller != controller)
        m_controller->endPreviewPanelControl(this);
    m_controller = controller;
    if (controller)
        controller->beginPreviewPanelControl(this);
    reloadData();
}

void QuickLookWindow::endControl(QuickLookController* controller)
{
    // A controller that has lost the window to another cannot end the other's control.
    if (m_controller != controller)
        return;
    controller->endPreviewPanelControl(this);
    m_controller = nullptr;
}

void QuickLookWindow::showOver(QWidget* owner)
{
    // Read before setParent, which hides the window: one moved to another owner while open is not
    // centred anew. The flags are passed along because setParent without them would turn the
    // window into an embedded child.
    const bool opening = !isVisible();
    // A tool window of the main window stays above it, full screen or not.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    if (opening && owner)
        WindowCentring::placeInTheCenterOfTheWindow(this, owner);
    // Needed even for a window that was open, as a change of parent has hidden it.
    show();
    raise();
}

QString QuickLookWindow::titleText() const
{
    return m_title->text();
}

void QuickLookWindow::reloadData()
{
    if (!m_controller)
        return;
    // The count is asked first, so an empty list gives a null item and an empty title.
    m_current
        = m_controller->numberOfPreviewItems(this) > 0 ? m_controller->previewItemAtIndex(this, 0) : nullptr;
    QString title;
    if (m_current) {
        title = m_current->previewItemTitle();
        if (title.isEmpty())
            title = QFileInfo(m_current->previewItemURL().toLocalFile()).fileName();
    }
    m_title->setText(title);
    setWindowTitle(title);
    m_view->setPreviewItem(m_current);
}

bool QuickLookWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Items given while the window was hidden are shown once the view has its size.
    if (watched == m_view && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        m_view->showWaitingItem();
    return QWidget::eventFilter(watched, event);
}

void QuickLookWindow::keyPressEvent(QKeyEvent* event)
{
    QWidget* target = m_controller ? m_controller->keyTarget() : nullptr;
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    // focusWidget is the child that last had focus in the target, even though this window is the
    // active one now.
    if (QWidget* focused = target->focusWidget())
        target = focused;
    // The target gets its own copy, so whether it accepts the key does not alter the event being
    // handled here.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
        ushort(event->count()));
    QCoreApplication::sendEvent(target, &copy);
    // Handling ends here whether or not the target used the key.
    event->accept();
}
