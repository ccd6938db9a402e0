/*
 * Builds a single top-level window on first use and refills it for each item. showItem puts the
 * texts and the table rows in place, then brings the window forward or positions it, and gives the
 * preview its item last. The guarded pointer behind shared() turns null when the window is
 * destroyed, so the next call builds a new one.
 */
#include "Space_Atlas/browser/ItemInformationWindow.h"

#include "Space_Atlas/browser/PreviewInfoTable.h"
#include "Space_Atlas/browser/PreviewParametersList.h"
#include "Space_Atlas/browser/QFPreviewItem.h"
#include "Space_Atlas/browser/SimpleQuickLookPreviewView.h"
#include "VLCocoaPackage/WindowCentring.h"
#include "VLCommonCocoaControls/ProgramPalette.h"

#include "platform/LocalPath.h"

#include <QFileInfo>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Guarded: the application may delete its top-level widgets when it ends.
QPointer<ItemInformationWindow> sharedInformationWindow;

} // namespace

ItemInformationWindow& ItemInformationWindow::shared()
{
    if (!sharedInformationWindow)
        sharedInformationWindow = new ItemInformationWindow;
    return *sharedInformationWindow;
}

// Lets a caller ask about the window without building it, which shared() would do. A closed window
// that was not destroyed still counts as existing.
bool ItemInformationWindow::sharedExists()
{
    return !sharedInformationWindow.isNull();
}

ItemInformationWindow::ItemInformationWindow()
    : QWidget(nullptr, Qt::Window)
    , m_name(new QLabel(this))
    , m_location(new QLabel(this))
    , m_preview(new SimpleQuickLookPreviewView(this))
    , m_table(new PreviewInfoTable(this))
{
    // Closing the main window still ends the program while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    ProgramPalette::applyTo(this);
    for (QLabel* label : { m_name, m_location }) {
        // A label guesses the format by default; plain text keeps a file name that contains markup
        // from being rendered as such.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_preview->setMinimumSize(280, 200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    // The preview has the only stretch factor, so it takes the extra height when the window grows.
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_name);
    layout->addWidget(m_location);
    layout->addWidget(m_table);
    resize(360, 480);
    // Escape and Ctrl+W close the window, as they close any panel of the program.
    for (const QKeySequence& keys : { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W) }) {
        auto* shortcut = new QShortcut(keys, this);
        // Without WA_DeleteOnClose, closing only hides the window, and the next showItem reuses it
        // with its size.
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void ItemInformationWindow::showItem(const QByteArray& path, QWidget* parent)
{
    m_path = path;
    const QByteArray fileName = LocalPath::fileName(path);
    // A path that yields no file name is shown whole, so the title and the name label do not end
    // up blank.
    const QString name = LocalPath::displayText(fileName.isEmpty() ? path : fileName);
    setWindowTitle(tr("%1 Info").arg(name));
    m_name->setText(name);
    m_location->setText(LocalPath::displayText(LocalPath::folderOf(path)));
    m_table->setInfo(PreviewParametersList::forPath(path));
    // A window already on screen keeps the place the user gave it; only a hidden one is positioned
    // again.
    if (isVisible()) {
        raise();
        activateWindow();
    } else if (parent && parent->window() != this) {
        WindowCentring::showWindowInTheCenter(this, parent->window());
    } else {
        WindowCentring::showOverTheActiveWindow(this);
    }
    m_preview->setPreviewItem(std::make_shared<QFPreviewItem>(LocalPath::url(path), true));
    m_preview->showWaitingItem();
}
