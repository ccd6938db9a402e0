/*
 * Holds the list of items and answers the shared window's questions about it. Opening goes through
 * the window's beginControl, which calls back to set m_window; from then on each change of items
 * makes the window reload. When another controller opens the window, m_window is cleared here, and
 * later items are just stored until this controller opens it again.
 */
#include "Space_Atlas/browser/QuickLookController.h"

#include "Space_Atlas/browser/QFPreviewItem.h"
#include "Space_Atlas/texts/PreviewLocalizable.h"
#include "platform/LocalPath.h"

#include <QCoreApplication>

QuickLookController::QuickLookController(QObject* parent)
    : QObject(parent)
{
}

QuickLookController::~QuickLookController()
{
    // Makes the window let go of this controller before it is destroyed.
    if (m_window)
        m_window->endControl(this);
}

QuickLookController& QuickLookController::sharedQuickLookController()
{
    // The first call must come after the application object exists, as that becomes the owner.
    static QuickLookController* controller = new QuickLookController(QCoreApplication::instance());
    return *controller;
}

bool QuickLookController::isVisible()
{
    // The existence test comes first because shared() would make the window.
    return QuickLookWindow::sharedExists() && QuickLookWindow::shared().isVisible();
}

void QuickLookController::showPreviewPanel()
{
    QuickLookWindow& window = QuickLookWindow::shared();
    // Taking control reloads the window, so it has this controller's items before it appears.
    window.beginControl(this);
    window.showOver(m_keyTarget ? m_keyTarget->window() : nullptr);
}

void QuickLookController::closePreviewPanel()
{
    if (!isVisible())
        return;
    QuickLookWindow& window = QuickLookWindow::shared();
    // Closed from its own keys, it hands the keys back to the window it stands over.
    QWidget* owner = window.isActiveWindow() ? window.parentWidget() : nullptr;
    // The owner is settled before this call, since a hidden window is no longer the active one.
    window.hide();
    if (owner)
        owner->activateWindow();
}

void QuickLookController::togglePreviewPanel()
{
    if (isVisible())
        closePreviewPanel();
    else
        showPreviewPanel();
}

void QuickLookController::setPreviewItems(std::vector<ItemPtr> items)
{
    m_items = std::move(items);
    if (m_window)
        m_window->reloadData();
}

void QuickLookController::setPreviewItem(ItemPtr item)
{
    setPreviewItems({ std::move(item) });
}

void QuickLookController::setFileItemByPath(const QByteArray& path)
{
    setPreviewItem(std::make_shared<QFPreviewItem>(LocalPath::url(path), true));
}

void QuickLookController::setFileItems(const std::vector<ItemRef>& items, const QByteArrayList& paths)
{
    std::vector<ItemPtr> made;
    made.reserve(items.size() + std::size_t(paths.size()));
    for (const ItemRef& item : items) {
        const QUrl url = LocalPath::url(item->fullPath());
        if (item->isCloudStored())
            made.push_back(std::make_shared<QFPreviewItem>(
                url, false, PreviewLocalizable::cloudStoredTitle(item->displayNameAccordingToStorageType())));
        else
            made.push_back(std::make_shared<QFPreviewItem>(url, true));
    }
    for (const QByteArray& path : paths)
        made.push_back(std::make_shared<QFPreviewItem>(LocalPath::url(path), true));
    // Handed over as one complete list, so the window reloads once and not per item.
    setPreviewItems(std::move(made));
}

int QuickLookController::numberOfPreviewItems(const QuickLookWindow* window) const
{
    return controls(window) ? int(m_items.size()) : 0;
}

QuickLookController::ItemPtr QuickLookController::previewItemAtIndex(
    const QuickLookWindow* window, int index) const
{
    if (!controls(window) || index < 0 || index >= int(m_items.size()))
        return nullptr;
    return m_items[std::size_t(index)];
}
