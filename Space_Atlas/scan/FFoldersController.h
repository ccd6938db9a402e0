#pragma once

#include "Space_Atlas/scan/FolderItemsController.h"

// The favourite folders ("FFolders"). The home folder is always one of them; a first start
// also lists the installed programs' folder, the downloads folder and "Dropbox" in the home
// folder when it is a folder.
class FFoldersController : public FolderItemsController {
public:
    explicit FFoldersController(platform::UserDefaults& defaults);

    // Loads the stored list and appends the home folder when it lacks it; no (and nothing
    // loaded) when nothing is stored.
    bool initFromPreferences();
    void initFolderListByDefault() override;
    bool saveToPreferences() override;

    // The default favourites in order, whether or not they exist.
    static QByteArrayList defaultFolderPaths();
};
