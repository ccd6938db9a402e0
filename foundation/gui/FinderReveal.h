#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

namespace FinderReveal {

// Shows a local item in the file manager over D-Bus (org.freedesktop.FileManager1): a
// folder that is not a package opens in a window of its own; a file, a package or a
// missing item is selected in its parent folder. Without a file manager on the bus the
// folder, or the item's parent, is opened through the desktop's URL handler. Returns at
// once; the file manager answers on the main thread's event loop.
void revealInFinderColumnWindow(const QUrl& fileURL);

// Shows several items at once: the readable folders that are not packages each open in a
// window of their own, after the rest (files, packages, unreadable folders, missing
// items), which are selected together once, duplicates falling together.
void revealInFinderUrls(const QList<QUrl>& fileURLs);

// Opens a folder (the Trash's, a destination) in the file manager.
void openFolderInFileManager(const QUrl& folderURL);

// The file manager's properties window of the items (ShowItemProperties). When no file
// manager answers, the first item goes to the properties fallback, so the user always sees
// an answer.
void showItemProperties(const QUrl& fileURL);
void showItemProperties(const QList<QUrl>& fileURLs);
// What shows an item when no file manager answers a properties request: the program's own
// information window. Without one such a request shows nothing.
void setItemPropertiesFallback(std::function<void(const QUrl& fileURL)> fallback);

// A folder shown as a single item, recognised by its name (".app", ".bundle", ...).
bool isFilePackageAtPath(const QByteArray& path);

} // namespace FinderReveal
