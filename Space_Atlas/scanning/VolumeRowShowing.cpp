/*
 * Hands volume list rows to the file manager or the shared preview panel. The functions keep no
 * state of their own; the panel's visibility decides what the two preview functions do. Null items
 * are skipped.
 */
#include "Space_Atlas/scanning/VolumeRowShowing.h"

#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "foundation/gui/FinderReveal.h"
#include "platform/LocalPath.h"

#include <QUrl>

namespace VolumeRowShowing {

void revealInFileManager(const std::vector<std::shared_ptr<TopLevelItem>>& items)
{
    for (const std::shared_ptr<TopLevelItem>& item : items) {
        if (item)
            FinderReveal::revealInFinderColumnWindow(LocalPath::url(item->getPath()));
    }
}

void togglePreview(const std::shared_ptr<TopLevelItem>& item)
{
    if (!item)
        return;
    QuickLookController& quickLook = QuickLookController::sharedQuickLookController();
    // Set before the panel opens, so that it comes up with this item. If the panel is already open
    // it is closed, whichever item it showed before.
    quickLook.setFileItems({}, { item->getFullPath() });
    if (QuickLookController::isVisible())
        quickLook.closePreviewPanel();
    else
        quickLook.showPreviewPanel();
}

void showProperties(const std::vector<std::shared_ptr<TopLevelItem>>& items)
{
    for (const std::shared_ptr<TopLevelItem>& item : items) {
        if (item)
            FinderReveal::showItemProperties(LocalPath::url(item->getPath()));
    }
}

void previewIfOpen(const std::shared_ptr<TopLevelItem>& item)
{
    // Only replaces the content of an open panel; it does not open one.
    if (item && QuickLookController::isVisible())
        QuickLookController::sharedQuickLookController().setFileItems({}, { item->getFullPath() });
}

} // namespace VolumeRowShowing
