#pragma once

#include <QString>
#include <QUrl>

namespace FinderReveal {

// Shows a local item in the file manager over D-Bus (org.freedesktop.FileManager1): a
// folder that is not a package opens in a window of its own; a file, a package or a
// missing item is selected in its parent folder. Without a file manager on the bus the
// folder, or the item's parent, is opened through the desktop's URL handler. Returns at
// once; the file manager answers on the main thread's event loop.
void revealInFinderColumnWindow(const QUrl& fileURL);

// A folder shown as a single item, recognised by its name (".app", ".bundle", ...).
bool isFilePackageAtPath(const QString& path);

} // namespace FinderReveal
