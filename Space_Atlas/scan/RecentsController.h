#pragma once

#include "Space_Atlas/scan/FolderItemsController.h"

// The recent folders ("Recents"): folders scanned that are neither a volume nor a
// favourite, newest first, at most `m_recentsLimit` of them.
class RecentsController : public FolderItemsController {
public:
    // The system keeps no count of recent documents on Linux: this many.
    static constexpr std::int64_t systemMaximumRecentDocumentCount = 10;
    static constexpr std::int64_t recentsLimitCap = 10;

    explicit RecentsController(platform::UserDefaults& defaults,
        std::int64_t maximumRecentDocumentCount = systemMaximumRecentDocumentCount);

    std::int64_t recentsLimit() const { return m_recentsLimit; }

    bool initFromPreferences();
    bool saveToPreferences() override;
    // With `check`: the folder's row moves (as a new row) to the front and the oldest rows
    // go beyond the limit. Without: a plain append, as loading does.
    FolderItemPtr addFolderToList(const QByteArray& path, bool check) override;

private:
    std::int64_t m_recentsLimit;
};
