#pragma once

#include <QIcon>
#include <QString>

// The icon of an item by what it is: a folder's icon for a folder, else the icon of the file
// type its name gives. The file is never read (a slow or hung mount must not stall the views),
// so an item stored elsewhere gets its type's icon too. A null icon when the theme has none.
class StorageTypeIcons {
public:
    StorageTypeIcons() = delete;

    // `showsAsFolder`: a folder that is no package and is stored here.
    static QIcon icon(const QString& name, bool showsAsFolder);
};
