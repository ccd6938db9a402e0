/*
 * Keeps a bounded list of folders, newest first, on top of the base class's storage and preference
 * handling. A checked add drops the old row, trims the tail and inserts at the front; an unchecked
 * one leaves the order to the base class.
 */
#include "Space_Atlas/scan/RecentsController.h"

#include "Space_Atlas/scan/FolderItem.h"

#include <algorithm>

namespace {

const QString recentsKey = QStringLiteral("Recents");
const QString recentKey = QStringLiteral("Recent");

} // namespace

RecentsController::RecentsController(
    platform::UserDefaults& defaults, std::int64_t maximumRecentDocumentCount)
    : FolderItemsController(defaults)
    , m_recentsLimit(std::clamp<std::int64_t>(maximumRecentDocumentCount, 0, recentsLimitCap))
{
}

bool RecentsController::initFromPreferences()
{
    return initListFromPreferences(QString(), recentsKey, recentKey);
}

bool RecentsController::saveToPreferences()
{
    return saveListToPreferences(QString(), recentsKey, recentKey);
}

RecentsController::FolderItemPtr RecentsController::addFolderToList(const QByteArray& path, bool check)
{
    if (!check)
        return FolderItemsController::addFolderToList(path, false);
    // Removing first prevents a duplicate, and the old row stays gone even when no new item can be
    // made.
    removeFolderFromList(path);
    // With a limit of 0 the list stays empty.
    if (m_recentsLimit <= 0)
        return nullptr;
    FolderItemPtr item = createFolderItemByPath(path);
    if (!item)
        return nullptr;
    std::vector<FolderItemPtr>& list = foldersList();
    // Trimming before the insert leaves room for one: at limit 10, ten rows become nine, then ten
    // again. The earlier return for a limit of 0 matters here, since this loop would otherwise pop
    // from an empty list.
    while (std::int64_t(list.size()) >= m_recentsLimit)
        list.pop_back();
    list.insert(list.begin(), item);
    return item;
}
